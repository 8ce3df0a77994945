// The export sink: the null sink's answers, rectangles, and the callback table that lets macros
// draw into the plan export file being written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExportInterface.h"

namespace exportinterfacetest {

// Records every call that reaches it as a text line.
class tProtokollSenke : public tExportInterface0 {
public:
    std::vector<std::string> Zeilen;
    void Merken(const std::string& z) { Zeilen.push_back(z); }
    static std::string P(const tV2& p) { return "(" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + ")"; }
    void ExpLinienStil(int32_t s) override { Merken("stil " + std::to_string(s)); }
    void ExpFarbe(const float*) override { Merken("farbe"); }
    void ExpSchraffurStil(uint8_t s) override { Merken("schraffurstil " + std::to_string(s)); }
    void ExpLinie2D(const tV2& a, const tV2& b) override { Merken("linie " + P(a) + P(b)); }
    void ExpPolygon2D(const tV2* p, int32_t letzter, bool gefuellt) override {
        std::string z = "polygon " + std::to_string(letzter) + (gefuellt ? " gefuellt" : "");
        for (int32_t i = 0; i <= letzter; ++i) z += P(p[i]);
        Merken(z);
    }
    void ExpSchraffurMitLoechern2D(const tV2* const*, int32_t letztes, const int32_t* n, int32_t) override {
        Merken("schraffur " + std::to_string(letztes) + " " + std::to_string(n[0]));
    }
    void ExpTextHeader(const tV2&, const char*, float, float, float, int32_t, int32_t zeilen) override {
        Merken("text " + std::to_string(zeilen));
    }
    void ExpTextzeile(const char* z, const char*) override { Merken(std::string("zeile ") + z); }
};

TEST(ExportInterface, NullSinkAnswersAndRectangleCorners) {
    tExportInterface0 null;
    EXPECT_EQ(null.GetStiftNr(0.25f), -1);
    EXPECT_EQ(null.GetStiftNr(0.0f), -1);
    LOGFONTA f{};
    EXPECT_EQ(null.ExpFormatChar(&f), ' ');
    EXPECT_FALSE(null.ExpLinienZusammenfassen(true));
    tProtokollSenke s;
    s.ExpRechteck({0, 0}, true, 2, 1, 0);
    s.ExpPolyLinie2D(std::vector<tV2>{{0, 0}, {1, 0}, {1, 1}}.data(), 2);
    s.ExpPolyLinie2D(nullptr, 0);
    const std::vector<std::string> erwartet{"polygon 3 gefuellt(-2,-1)(2,-1)(2,1)(-2,1)", "linie (0,0)(1,0)", "linie (1,0)(1,1)"};
    EXPECT_EQ(s.Zeilen, erwartet);
}

int32_t gBegonnen = 0, gBeendet = 0;
const tExportRueckrufe* gTabelle = nullptr;

class Rueckrufe : public ::testing::Test {
protected:
    tProtokollSenke senke;
    const tExportRueckrufe& t = kvConExportCallbacks();
    void SetUp() override {
        gBegonnen = gBeendet = 0;
        tExportAnbindung a;
        a.Begin = [](void*, const tExportRueckrufe* tabelle) {
            ++gBegonnen;
            gTabelle = tabelle;
            return 1;
        };
        a.End = [] {
            ++gBeendet;
            return 0;
        };
        ExportAnbindungSetzen(a);
    }
    void TearDown() override {
        ExportCallbacksAbmelden();
        ExportAnbindungSetzen(tExportAnbindung{});
    }
};

TEST_F(Rueckrufe, RefuseWithoutCurrentFileAndForTooFewPoints) {
    const tV2 zwei[2] = {{0, 0}, {3, 4}};
    EXPECT_EQ(t.PolyLinie(zwei, 2), 0) << "no current file";
    ASSERT_TRUE(ExportCallbacksAnmelden(&senke, nullptr));
    EXPECT_EQ(gTabelle, &t);
    EXPECT_EQ(AktuelleExportDatei(), &senke);
    EXPECT_EQ(t.Leer0(), -1);
    EXPECT_EQ(t.Leer2(), 0);
    EXPECT_EQ(t.PolyLinie(zwei, 1), 0);
    EXPECT_EQ(t.PolyLinie(nullptr, 2), 0);
    EXPECT_EQ(t.Polygon(zwei, 1, 1), 0);
    EXPECT_EQ(t.PolyLinie(zwei, 2), 1);
    EXPECT_EQ(senke.Zeilen, std::vector<std::string>{"linie (0,0)(3,4)"});
    ExportCallbacksAbmelden();
    EXPECT_EQ(gBeendet, 1);
    EXPECT_EQ(t.PolyLinie(zwei, 2), 0);
    ExportCallbacksAbmelden();
    EXPECT_EQ(gBeendet, 1) << "ended once";
    EXPECT_FALSE(ExportCallbacksAnmelden(nullptr, nullptr));
}

TEST_F(Rueckrufe, TextLinesEndAtCarriageReturnsAndFitTheLineBuffer) {
    ASSERT_TRUE(ExportCallbacksAnmelden(&senke, nullptr));
    struct Fall {
        std::string text;
        std::vector<std::string> erwartet;
    };
    const std::string lang(600, 'x');
    const Fall faelle[] = {
        {"Eins\r\nZwei", {"text 2", "zeile Eins", "zeile Zwei"}},
        {"Eins\r", {"text 1", "zeile Eins"}},
        {"Eins\nZwei", {"text 1", "zeile Eins\nZwei"}},
        {"", {"text 0"}},
        {lang, {"text 1", "zeile " + std::string(522, 'x')}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.substr(0, 12));
        senke.Zeilen.clear();
        tExportTextsatz satz{1, 2, 0.1f, 0.05f, 0, "Arial", 0, f.text.c_str()};
        EXPECT_EQ(t.Text(&satz), 1);
        EXPECT_EQ(senke.Zeilen, f.erwartet);
    }
}

TEST_F(Rueckrufe, FilledPolygonMapsLineStylesAndDrawsFillThenOutline) {
    ASSERT_TRUE(ExportCallbacksAnmelden(&senke, nullptr));
    const tV2 p[3] = {{0, 0}, {1, 0}, {0, 1}};
    const float farbe[3] = {1, 0, 0};
    for (auto [stil, gesetzt] : {std::pair{3, 2}, std::pair{1, 0}, std::pair{0, 0}, std::pair{6, 6}, std::pair{9, 9}}) {
        senke.Zeilen.clear();
        EXPECT_EQ(t.GefuelltesPolygon(p, 3, 1, 1, farbe, farbe, stil, 4), 1);
        const std::vector<std::string> erwartet{"stil " + std::to_string(gesetzt), "schraffurstil 4", "farbe",
                                                "schraffur 0 3", "farbe", "polygon 2(0,0)(1,0)(0,1)"};
        EXPECT_EQ(senke.Zeilen, erwartet) << stil;
    }
}

}  // namespace exportinterfacetest
