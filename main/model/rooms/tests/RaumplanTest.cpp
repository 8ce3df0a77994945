// Rooms in the plan: when a room is filled, in which colour, when it is only highlighted, and
// its labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "ExportInterface.h"
#include "ExtDC.h"
#include "Konstruktionslinien.h"
#include "Modellhilfen.h"
#include "Planzeichnen.h"
#include "Programmzustand.h"
#include "Raumdaten.h"
#include "Raumplan.h"
#include "Raumtext.h"
#include "Selektierbares.h"
#include "Testgeschoss.h"
#include "Wohneinheiten.h"

namespace raumplan_test {

constexpr int kSeite = 140;
constexpr uint32_t kHintergrund = 0x00FF00;   // green: no room colour uses it

// A picture with the 5 x 4 m room of a test storey 20 pixels to the metre, plan y upwards.
class RaumImPlan : public ::testing::Test {
protected:
    void SetUp() override {
        if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
        ASSERT_TRUE(t.Rechteck(5, 4));
        raum = t.liste->dieWohnung->Raum(1);
        ASSERT_NE(raum->derPersRaum, nullptr);
        BITMAPINFO bi{};
        bi.bmiHeader = {sizeof(BITMAPINFOHEADER), kSeite, kSeite, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        dc = ::CreateCompatibleDC(nullptr);
        bmp = ::CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        alt = ::SelectObject(dc, bmp);
        Leeren();
        z.Abbildung = {20, -20, 10, 100};
        zweite = ZweiteAnzeigeSchalter;
        optionen = OptionsSchalter;
        anzeige = AnzeigeSchalter;
        MarkierungsfarbenAktualisieren(nullptr, nullptr, nullptr, nullptr, RGB(255, 0, 0), RGB(0, 0, 255));
    }
    void TearDown() override {
        if (!dc) return;
        ZweiteAnzeigeSchalter = zweite;
        OptionsSchalter = optionen;
        AnzeigeSchalter = anzeige;
        ::SelectObject(dc, alt);
        ::DeleteObject(bmp);
        ::DeleteDC(dc);
    }
    void Leeren() {
        auto* p = static_cast<uint32_t*>(bits);
        for (int i = 0; i < kSeite * kSeite; ++i) p[i] = kHintergrund;
    }
    // The pixel at a plan point.
    uint32_t Pixel(float x, float y) {
        ::GdiFlush();
        const int px = static_cast<int>(x * 20 + 10), py = static_cast<int>(-y * 20 + 100);
        return static_cast<const uint32_t*>(bits)[(kSeite - 1 - py) * kSeite + px] & 0xFFFFFF;
    }
    // The share of the room's inside that differs from the background.
    double Bemalt() {
        int n = 0, alle = 0;
        for (int i = 0; i < 80; ++i)
            for (int j = 0; j < 60; ++j, ++alle) n += Pixel(0.5f + 0.05f * i, 0.5f + 0.05f * j) != kHintergrund;
        return static_cast<double>(n) / alle;
    }
    tPersRaumDaten& Daten() { return RaumDaten(*raum->derPersRaum); }
    void Farbe(float r, float g, float b, int32_t transparenz, uint8_t art) {
        Daten().dieFuellfarbe[0] = r;
        Daten().dieFuellfarbe[1] = g;
        Daten().dieFuellfarbe[2] = b;
        Daten().dieTransparenz = transparenz;
        Daten().derFuellstil[0] = art;
    }

    tTestgeschoss t;
    tkvRaum* raum = nullptr;
    HDC dc = nullptr;
    HBITMAP bmp = nullptr;
    HGDIOBJ alt = nullptr;
    void* bits = nullptr;
    tRaumZeichnen z;
    uint32_t zweite = 0, optionen = 0, anzeige = 0;
};

TEST_F(RaumImPlan, RaumfarbeFuelltDieFlaecheInnerhalbDerKontur) {
    ZweiteAnzeigeSchalter = kAnzeigeRaumfarben;
    Farbe(1, 1, 0, 255, 1);
    EXPECT_TRUE(Ausfuellen(dc, *raum, z, {}));
    EXPECT_EQ(Pixel(2.5f, 2), 0xFFFF00u);    // yellow inside
    EXPECT_EQ(Pixel(-0.3f, 2), kHintergrund);  // nothing beyond the walls
    EXPECT_EQ(Pixel(2.5f, 4.3f), kHintergrund);

    // The same when the plan asks the storey for its room fills.
    Leeren();
    std::unique_ptr<tExtDC> ext(tExtDC::AusDC(dc, false));
    tPlanMalAuftrag auftrag;
    auftrag.Abbildung = z.Abbildung;
    t.liste->FuelleRaeume(*ext, auftrag);
    EXPECT_EQ(Pixel(2.5f, 2), 0xFFFF00u);
}

TEST_F(RaumImPlan, WasOhneMarkierungNichtsZeichnet) {
    struct Fall {
        const char* was;
        uint32_t zweite, optionen;
        float farbe;
        uint8_t art;
        bool angefragt;
    };
    const Fall faelle[] = {
        // White, fill kind 0 and hatch number 0 mean no fill at all.
        {"weiss ohne Schraffur", kAnzeigeRaumfarben, 0, 1.0f, 0, true},
        // Housing-unit colours on and the room's unit not shown in the view.
        {"Einheit nicht gezeigt", kAnzeigeWEFarben, 0, 0.5f, 1, true},
        // The coloured 3D top view draws the rooms itself.
        {"farbige Draufsicht", kAnzeigeRaumfarben, 32, 0.5f, 1, false},
    };
    for (const Fall& f : faelle) {
        Leeren();
        ZweiteAnzeigeSchalter = f.zweite;
        OptionsSchalter = f.optionen;
        z.FuellenAngefragt = f.angefragt;
        Farbe(f.farbe, f.farbe, f.farbe, 255, f.art);
        EXPECT_FALSE(Ausfuellen(dc, *raum, z, {})) << f.was;
        EXPECT_EQ(Bemalt(), 0) << f.was;
    }
}

TEST_F(RaumImPlan, MarkierungenZeichnenHervorhebungen) {
    ZweiteAnzeigeSchalter = kAnzeigeRaumfarben;
    OptionsSchalter = 32;   // even in the coloured 3D top view
    Farbe(1, 1, 0, 255, 1);
    tRaumMarken selektiert;
    selektiert.Selektiert = true;
    // Selected: marking colour in the marking brush style (low byte of the hatch number: 7 solid).
    Daten().derFuellstil[1] = 7;
    EXPECT_TRUE(Ausfuellen(dc, *raum, z, selektiert));
    EXPECT_EQ(Bemalt(), 1.0) << "solid highlight over the whole inside";
    EXPECT_EQ(Pixel(2.5f, 2), 0xFF0000u);

    // Target-marked: a diagonal hatch in the target colour, never solid.
    Leeren();
    tRaumMarken ziel;
    ziel.ZielMarkiert = true;
    EXPECT_TRUE(Ausfuellen(dc, *raum, z, ziel));
    const double n = Bemalt();
    EXPECT_GT(n, 0);
    EXPECT_LT(n, 0.5);
    bool blau = false;
    for (float x = 0.5f; x < 4.5f && !blau; x += 0.05f) blau = Pixel(x, 2) == 0x0000FFu;
    EXPECT_TRUE(blau);

    // While printing no highlight: a selected room prints its own colour.
    Leeren();
    OptionsSchalter = 0;
    z.DruckLaeuft = true;
    EXPECT_TRUE(Ausfuellen(dc, *raum, z, selektiert));
    EXPECT_EQ(Pixel(2.5f, 2), 0xFFFF00u);
}

TEST_F(RaumImPlan, WohneinheitGibtIhreFarbeNurWoSieGezeigtWird) {
    ZweiteAnzeigeSchalter = kAnzeigeWEFarben;
    Farbe(1, 1, 0, 255, 1);
    tovpWohneinheit einheit("Wohnung 1", "");
    einheit.Farbe[0] = 0;
    einheit.Farbe[1] = 1;
    einheit.Farbe[2] = 1;
    einheit.Deckkraft = 255;
    einheit.Fuellstil[0] = 1;
    WechselWohneinheit(*raum->derPersRaum, &einheit);
    EXPECT_EQ(einheit.Raeume, std::vector<int32_t>{raum->derPersRaum->Nummer});
    z.EinheitGezeigt = [&](const tovpWohneinheit* e) { return e == &einheit; };
    EXPECT_TRUE(Ausfuellen(dc, *raum, z, {}));
    EXPECT_EQ(Pixel(2.5f, 2), 0x00FFFFu);

    // Not shown: nothing unless selected, and then (nothing to fill) the marking hatch.
    Leeren();
    z.EinheitGezeigt = nullptr;
    EXPECT_FALSE(Ausfuellen(dc, *raum, z, {}));
    tRaumMarken selektiert;
    selektiert.Selektiert = true;
    Daten().dasFuellmuster = 7;
    EXPECT_TRUE(Ausfuellen(dc, *raum, z, selektiert));
    EXPECT_GT(Bemalt(), 0);
    EXPECT_LT(Bemalt(), 0.5);
    WechselWohneinheit(*raum->derPersRaum, nullptr);
    EXPECT_TRUE(einheit.Raeume.empty());
}

TEST_F(RaumImPlan, LochImRaumBleibtFrei) {
    // A free-standing group of walls inside: its outline is a hole of the room, filled white.
    const float p[5][2] = {{2, 1.5f}, {3, 1.5f}, {3, 2.5f}, {2, 2.5f}, {2, 1.5f}};
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(t.liste->AddOneWall(t.Wand(p[i][0], p[i][1], p[i + 1][0], p[i + 1][1])));
    tkvRaum* aussen = nullptr;
    for (int32_t i = 1; i < t.liste->dieWohnung->dieRaeume.Count; ++i)
        if (t.liste->dieWohnung->Raum(i)->dieLoecher.Count > 0) aussen = t.liste->dieWohnung->Raum(i);
    ASSERT_NE(aussen, nullptr);
    std::vector<POINT> punkte;
    std::vector<INT> anzahlen;
    RaumBildpunkte(*aussen, z.Abbildung, punkte, anzahlen);
    ASSERT_EQ(anzahlen.size(), 2u);
    EXPECT_EQ(punkte[0].x, punkte[static_cast<size_t>(anzahlen[0]) - 1].x);   // each contour closed

    ZweiteAnzeigeSchalter = kAnzeigeRaumfarben;
    tPersRaumDaten& d = RaumDaten(*aussen->derPersRaum);
    d.dieFuellfarbe[0] = d.dieFuellfarbe[1] = 1;
    d.dieFuellfarbe[2] = 0;
    d.dieTransparenz = 255;
    d.derFuellstil[0] = 1;
    EXPECT_TRUE(Ausfuellen(dc, *aussen, z, {}));
    EXPECT_EQ(Pixel(1, 1), 0xFFFF00u);
    EXPECT_EQ(Pixel(2.5f, 2), 0xFFFFFFu);   // the walls' hole in white
}

TEST_F(RaumImPlan, BeschriftungNurMitTextschalterUndZeilen) {
    Daten().dieAZFlags = raumlabel::Name | raumlabel::Flaeche;
    Daten().dieBeschriftung->NeueDaten();
    AnzeigeSchalter &= ~kAnzeigeRaumtexte;
    RaumtexteMalen(dc, *raum->derPersRaum, z, false);
    EXPECT_EQ(Bemalt(), 0);

    AnzeigeSchalter |= kAnzeigeRaumtexte;
    RaumtexteMalen(dc, *raum->derPersRaum, z, false);
    EXPECT_GT(Bemalt(), 0);

    // The storey drawn into a plan brings its rooms' labels with its walls.
    std::unique_ptr<tExtDC> ext(tExtDC::AusDC(dc, false));
    tPlanMalAuftrag auftrag;
    auftrag.Abbildung = z.Abbildung;
    for (const bool schalter : {false, true}) {
        Leeren();
        AnzeigeSchalter = schalter ? AnzeigeSchalter | kAnzeigeRaumtexte : AnzeigeSchalter & ~kAnzeigeRaumtexte;
        t.liste->MaleInDC(*ext, auftrag);
        EXPECT_EQ(Bemalt() > 0, schalter);
    }

    // Seen from another storey the labels are paled: drawn, but nowhere in full black.
    auto schwarze = [&] {
        int n = 0;
        for (int i = 0; i < 80; ++i)
            for (int j = 0; j < 60; ++j) n += Pixel(0.5f + 0.05f * i, 0.5f + 0.05f * j) == 0;
        return n;
    };
    tTestgeschoss anderes(4);
    for (tkvEinGeschoss* aktuell : {t.liste->dasGeschoss, &anderes.geschoss}) {
        Leeren();
        auftrag.aktG = aktuell;
        t.liste->MaleInDC(*ext, auftrag);
        EXPECT_GT(Bemalt(), 0);
        EXPECT_EQ(schwarze() > 0, aktuell == t.liste->dasGeschoss);
    }
    auftrag.aktG = nullptr;

    // All switches off: nothing.
    Leeren();
    SetzeAZFlags(*raum->derPersRaum, 0);
    RaumtexteMalen(dc, *raum->derPersRaum, z, false);
    EXPECT_EQ(Bemalt(), 0);
}

// What the plan export received, call by call.
struct tProtokollExport : tExportInterface0 {
    std::vector<std::string> rufe;
    std::vector<int32_t> anzahlen;
    void ExpFolie(int32_t f) override { rufe.push_back("Folie " + std::to_string(f)); }
    void ExpSchraffurStil(uint8_t s) override { rufe.push_back("Stil " + std::to_string(s)); }
    void ExpSchraffur2D(const tV2*, int32_t letzter) override { rufe.push_back("Schraffur " + std::to_string(letzter)); }
    void ExpSchraffur2DEX(const tV2*, int32_t letzter, int32_t alpha) override {
        rufe.push_back("Fuellung " + std::to_string(letzter) + " " + std::to_string(alpha));
    }
    void ExpSchraffurMitLoechern2D(const tV2* const*, int32_t letztes, const int32_t* n, int32_t) override {
        rufe.push_back("Mit Loechern " + std::to_string(letztes));
        anzahlen.assign(n, n + letztes + 1);
    }
    bool Hat(const std::string& r) const { return std::find(rufe.begin(), rufe.end(), r) != rufe.end(); }
};

// A hatch library that knows one id, the built-in solid style.
namespace schraffur {
const uint8_t kBekannt[16] = {9, 9, 9};
int HandleAusID(const uint8_t* id, void** h) {
    *h = std::memcmp(id, kBekannt, 16) == 0 ? reinterpret_cast<void*>(1) : nullptr;
    return *h ? 0 : 1;
}
int StilAusID(const uint8_t*, int32_t* stil) {
    *stil = 0x20000;
    return 0;
}
}  // namespace schraffur

TEST_F(RaumImPlan, ExportSchreibtFuellschichtenUndDieFlaecheMitLoechern) {
    Farbe(1, 0, 0, 128, 1);
    // Without a hatch that the library knows for the housing unit the export stops after foil 18.
    tProtokollExport e;
    EXPECT_FALSE(Exportiere2DEX(*raum, e));
    EXPECT_TRUE(e.Hat("Folie 15"));
    EXPECT_TRUE(e.Hat("Fuellung 3 128"));   // four corners, the last index 3
    EXPECT_TRUE(e.Hat("Folie 18"));
    EXPECT_FALSE(e.Hat("Mit Loechern 0"));

    // The unit's hatch known: the solid built-in style, then the area with its holes.
    tLinienDienste alt = LinienDienste();
    LinienDienste().OvHatchHandleFromHatchID = &schraffur::HandleAusID;
    LinienDienste().OvHatchHatchStyleFromHatchID = &schraffur::StilAusID;
    tovpWohneinheit einheit("Wohnung 2", "");
    std::memcpy(einheit.Fuellstil + 15, schraffur::kBekannt, 16);
    einheit.Deckkraft = 0;
    WechselWohneinheit(*raum->derPersRaum, &einheit);
    tProtokollExport e2;
    const bool ok = Exportiere2DEX(*raum, e2);
    WechselWohneinheit(*raum->derPersRaum, nullptr);
    LinienDienste() = alt;
    EXPECT_TRUE(ok);
    EXPECT_FALSE(e2.Hat("Folie 17"));   // the unit has no colour fill
    EXPECT_TRUE(e2.Hat("Stil 6"));
    EXPECT_TRUE(e2.Hat("Schraffur 3"));
    EXPECT_TRUE(e2.Hat("Mit Loechern 0"));
    EXPECT_EQ(e2.anzahlen, std::vector<int32_t>{4});

    // A white transparent fill without hatch exports nothing.
    Farbe(1, 1, 1, 128, 0);
    tProtokollExport e3;
    EXPECT_FALSE(Exportiere2DEX(*raum, e3));
    EXPECT_TRUE(e3.rufe.empty());
}

}  // namespace raumplan_test
