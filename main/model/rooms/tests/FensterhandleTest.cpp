// The window-handle helpers over a stand-in of the window library's entries: the flat values of
// constructed, catalogue and roof-window handles, and freeing when the library fails.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "Fensterhandle.h"

namespace fensterhandle_test {

namespace bibliothek {
int32_t gLoeschen = 0;
int32_t Loesche(FensterHandle** h) {
    if (gLoeschen < 0) throw std::runtime_error("library failure");
    *h = nullptr;
    return gLoeschen;
}
int32_t LoescheErgebnis(FensterErgebnis*) {
    if (gLoeschen < 0) throw std::runtime_error("library failure");
    return 1;
}
int32_t Konst(FensterHandle*, float* b, float* h, float* s, int32_t* g1, float* w1, int32_t* g2, float* w2, int32_t* v8,
              int32_t* a, int32_t* i, float* v11, float* v12) {
    *b = 1.1f, *h = 1.2f, *s = 0.9f, *g1 = 1, *w1 = 0.5f, *g2 = 2, *w2 = 0.25f, *v8 = 8, *a = 1, *i = 1, *v11 = 11, *v12 = 12;
    return 1;
}
int32_t Fest(FensterHandle*, float* b, float* h, float* s, int32_t* a, int32_t* i) {
    *b = 0.8f, *h = 1.0f, *s = 1.0f, *a = 1, *i = 0;
    return 1;
}
int32_t DachFest(FensterHandle*, float* winkel, float* b, float* h, int32_t* a) {
    for (int k = 0; k < 6; ++k) winkel[k] = 0.1f * (k + 1);
    *b = 0.78f, *h = 1.4f, *a = 1;
    return 0;   // fails: the answer is 1 all the same
}
void* gLader = nullptr;
int32_t DBHandle(FensterHandle* h, void** lader) {
    *lader = h->istKatalog == 1 && h->istDachfenster == 1 ? static_cast<void*>(h->dachKatalogDaten) : nullptr;
    return 1;
}
}  // namespace bibliothek

// The stand-in in place of the library for one test.
struct Fensterbibliothek_ : ::testing::Test {
    tFensterbibliothek alt;
    void SetUp() override {
        alt = Fensterbibliothek();
        Fensterbibliothek() = {&bibliothek::Loesche, &bibliothek::LoescheErgebnis, &bibliothek::DBHandle,
                               &bibliothek::Konst,   &bibliothek::Fest,            &bibliothek::DachFest};
    }
    void TearDown() override { Fensterbibliothek() = alt; }
    static float F(const tFensterWerte& w, int o) { float f; std::memcpy(&f, w.Bytes + o, 4); return f; }
    static int32_t L(const tFensterWerte& w, int o) { int32_t v; std::memcpy(&v, w.Bytes + o, 4); return v; }
    static bool Null(const tFensterWerte& w, int von, int bis) {
        for (int i = von; i <= bis; ++i)
            if (w.Bytes[i]) return false;
        return true;
    }
};

TEST_F(Fensterbibliothek_, WerteNachArtDesFensters) {
    tFensterWerte w;
    std::memset(w.Bytes, 0xAB, sizeof w.Bytes);
    EXPECT_EQ(FensterWerteHolen(nullptr, w), 0);
    EXPECT_TRUE(Null(w, 0, 80));

    FensterHandle konst{};
    EXPECT_EQ(FensterWerteHolen(&konst, w), 1);
    EXPECT_EQ(w.Bytes[0], 1);
    EXPECT_FLOAT_EQ(w.Breite(), 1.1f);
    EXPECT_FLOAT_EQ(w.Bruestung(), 0.9f);
    EXPECT_EQ(L(w, 29), 1);
    EXPECT_FLOAT_EQ(F(w, 21), 0.5f);
    EXPECT_EQ(L(w, 33), 2);
    EXPECT_FLOAT_EQ(F(w, 25), 0.25f);
    EXPECT_EQ(L(w, 69), 8);
    EXPECT_FLOAT_EQ(F(w, 77), 12);
    EXPECT_TRUE(Null(w, 45, 68));

    FensterHandle fest{};
    fest.istKatalog = 1;
    EXPECT_EQ(FensterWerteHolen(&fest, w), 1);
    EXPECT_EQ(w.Bytes[0], 0);
    EXPECT_EQ(L(w, 69), 1);
    EXPECT_FLOAT_EQ(w.Hoehe(), 1.0f);
    EXPECT_EQ(L(w, 37), 1);
    EXPECT_TRUE(Null(w, 21, 36));
    EXPECT_TRUE(Null(w, 45, 68));
    EXPECT_TRUE(Null(w, 73, 80));

    FensterHandle dach{};
    dach.istKatalog = 1;
    dach.istDachfenster = 1;
    EXPECT_EQ(FensterWerteHolen(&dach, w), 1);
    EXPECT_EQ(w.Bytes[0], 0);
    EXPECT_EQ(L(w, 69), 1);
    EXPECT_FLOAT_EQ(F(w, 45 + 20), 0.6f);
    EXPECT_FLOAT_EQ(w.Breite(), 0.78f);

    // Without the library only the kind is known.
    Fensterbibliothek() = {};
    EXPECT_EQ(FensterWerteHolen(&konst, w), 0);
    EXPECT_EQ(w.Bytes[0], 1);
}

TEST_F(Fensterbibliothek_, FreigebenUeberstehtFehlerDerBibliothek) {
    FensterHandle h{};
    FensterHandle* p = &h;
    bibliothek::gLoeschen = 1;
    EXPECT_EQ(FensterHandleLoeschen(p), 1);
    EXPECT_EQ(p, nullptr);
    // The library fails: the variable is nil all the same, so a second free does nothing.
    p = &h;
    bibliothek::gLoeschen = -1;
    EXPECT_EQ(FensterHandleLoeschen(p), 0);
    EXPECT_EQ(p, nullptr);

    FensterErgebnis e{};
    e.anzahlObjekte = 7;
    h.ergebnis = &e;
    EXPECT_EQ(FensterErgebnisLoeschen(&h, e), 0);
    EXPECT_EQ(e.anzahlObjekte, 0u);
    EXPECT_EQ(h.ergebnis, nullptr);
    bibliothek::gLoeschen = 1;
    EXPECT_EQ(FensterErgebnisLoeschen(nullptr, e), 1);

    // The catalogue loader through a temporary catalogue handle.
    int daten = 0;
    void* lader = nullptr;
    EXPECT_EQ(FensterDBHandleFuerFesteDaten(&daten, 1, &lader), 1);
    EXPECT_EQ(lader, &daten);
}

}  // namespace fensterhandle_test
