// The life of a constructed-window record: derived data, copies, texture and wall properties,
// and the texture-name lists of the constructed types.
#include "FensterKonst.h"

#include <cstdlib>
#include <cstring>

#include "Fenster32.h"
#include "OvAusb.h"
#include "OvResolver.h"
#include "OvUtil.h"
#include "pele.h"

namespace fensterkonst_impl {

struct TexturListe {
    char** namen = nullptr;
    int32_t anzahl = 0;
};
// Lists of list types 0, 1, 2 and the macros (3 and 6 share one slot each).
TexturListe g_listen[5];

void FreeListe(TexturListe& l) {
    if (l.namen) {
        for (int32_t i = 0; i < l.anzahl; ++i) std::free(l.namen[i]);
        std::free(l.namen);
    }
    l = TexturListe{};
}

struct TexturAbschnitt {
    const char* abschnitt;
    std::vector<const char*> schluessel;
};

const char* const kMakroSchluessel[13] = {
    "TexRahmenAussen", "TexFBankInnen",   "TexFBankAussen",    "TexFuellInnen",
    "TexFuellAussen",  "TexRahmenInnen",  "TexBeschlaege",     "TexFluegelInnen",
    "TexFluegelAussen", "TexSprossenInnen", "TexSprossenAussen", "TexFaschenLaibung",
    "TexFaschenAussen"};

bool Abschnitt(int32_t listType, TexturAbschnitt& out, int& slot) {
    switch (listType) {
    case 0:
        out = {"Standard-Fenster", {"Rahmentextur", "FBInnentextur", "FBAussentextur",
                                    "Beschlagtextur"}};
        slot = 0;
        return true;
    case 1:
        out = {"Allg.-Fenster", {"Rahmentextur", "FBInnentextur", "FBAussentextur"}};
        slot = 1;
        return true;
    case 2:
        out = {"Allg.-Fenster-2", {"Rahmentextur", "FBInnentextur", "FBAussentextur",
                                   "FuellInnentextur", "FuellAussentextur"}};
        slot = 2;
        return true;
    case 3:
    case 6:
        out.abschnitt = listType == 3 ? "FensterMakro" : "TuerMakro";
        out.schluessel.assign(kMakroSchluessel, kMakroSchluessel + 13);
        slot = listType == 3 ? 3 : 4;
        return true;
    default:
        return false;
    }
}

// Texture records per record type: 3 four, 5 three, 6 five, 10 thirteen.
int32_t TexturAnzahlFuerTyp(int32_t typ) {
    switch (typ) {
    case 3: return 4;
    case 5: return 3;
    case 6: return 5;
    case 10: return 13;
    default: return 0;
    }
}

tDlgTextureProps TexturVorgabe(int32_t index) {
    tDlgTextureProps t{};
    t.red = t.green = t.blue = 1.0f;
    t.xRepeat = t.yRepeat = (index == 0 || index == 5) ? 0.5f : 1.0f;
    return t;
}

}  // namespace fensterkonst_impl

namespace ovausb {

void FluegelDaten::FreeDerived() {
    vertikalSprossen.clear();
    horizontalSprossen.clear();
    fluegelKontur.clear();
    glasKontur.clear();
    SetI(fl::VertikalAnzahl, 0);
    SetI(fl::HorizontalAnzahl, 0);
}

void AbgeleiteteDatenFreigeben(FensterKonstDaten& r) {
    r.pfosten.clear();
    r.riegel.clear();
    r.aussenKontur.clear();
    r.innenKontur.clear();
    r.anschlagKontur.clear();
    r.reserveKontur.clear();
    r.SetI(fk::PfostenAnzahl, 0);
    r.SetI(fk::RiegelAnzahl, 0);
    for (FluegelDaten& f : r.fluegel) f.FreeDerived();
}

void ZaehlerAbgleichen(FensterKonstDaten& r) {
    r.SetI(fk::FluegelAnzahl, int32_t(r.fluegel.size()));
    r.SetI(fk::TexturAnzahl, int32_t(r.texturen.size()));
    r.SetI(fk::WandEigenschaftenGroesse, int32_t(r.wandEigenschaften.size()));
    if (r.Typ() == 10) r.SetI(fk::M_MakroTextLaenge, r.hatMakroText ? int32_t(r.makroText.size()) : 0);
    if (r.Typ() == 11) {
        const int laengen[3] = {fk::K_FensterDateiLaenge, fk::K_SchachtDateiLaenge,
                                fk::K_AufgeloesteDateiLaenge};
        for (int i = 0; i < 3; ++i)
            r.SetI(laengen[i], r.hatNamen[i] ? int32_t(r.namen[i].size()) : 0);
    }
}

void LoescheDatensatz(FensterKonstDaten*& record) {
    delete record;
    record = nullptr;
}

FensterKonstDaten* KopiereDatensatz(const FensterKonstDaten& source) {
    auto* copy = new (std::nothrow) FensterKonstDaten(source);
    if (!copy) return nullptr;
    // Texture properties travel only when the copy's type has the same number of slots.
    const int32_t n = fensterkonst_impl::TexturAnzahlFuerTyp(source.Typ());
    if (int32_t(copy->texturen.size()) != n) TexturenVorgaben(*copy);
    if (copy->wandEigenschaften.size() != size_t(kWandEigenschaftenBytes)) {
        copy->wandEigenschaften.clear();
        if (!source.wandEigenschaften.empty()) WandEigenschaftenVorgaben(*copy);
    }
    ZaehlerAbgleichen(*copy);
    return copy;
}

void TexturenVorgaben(FensterKonstDaten& r) {
    const int32_t n = fensterkonst_impl::TexturAnzahlFuerTyp(r.Typ());
    r.texturen.clear();
    for (int32_t i = 0; i < n; ++i) r.texturen.push_back(fensterkonst_impl::TexturVorgabe(i));
    r.SetI(fk::TexturAnzahl, n);
}

int WandEigenschaftenVorgaben(FensterKonstDaten& r) {
    const size_t size = r.wandEigenschaften.size();
    if (size != 0 && size != size_t(kWandEigenschaftenBytes)) return 0;
    r.wandEigenschaften.assign(kWandEigenschaftenBytes, 0);
    // Both pens {style 1, width 0.18, colour 0}.
    for (int word : {5, 16}) {
        PutI32(&r.wandEigenschaften[size_t(word) * 4], 1);
        PutF32(&r.wandEigenschaften[size_t(word + 1) * 4], 0.18f);
    }
    r.SetI(fk::WandEigenschaftenGroesse, kWandEigenschaftenBytes);
    return 1;
}

int KonstTexturListe(int32_t listType, char*** names, int32_t* count) {
    *names = nullptr;
    *count = 0;
    if (listType == 4) return 1;
    fensterkonst_impl::TexturAbschnitt abschnitt;
    int slot = 0;
    if (!fensterkonst_impl::Abschnitt(listType, abschnitt, slot)) return 0;
    mini_handle ini = mini_open_ex(GetIniPath(), 4);
    if (!ini) return 0;
    fensterkonst_impl::TexturListe& liste = fensterkonst_impl::g_listen[slot];
    fensterkonst_impl::FreeListe(liste);
    const int32_t n = int32_t(abschnitt.schluessel.size());
    liste.namen = static_cast<char**>(std::calloc(size_t(n) + 1, sizeof(char*)));
    bool ok = liste.namen != nullptr;
    for (int32_t i = 0; ok && i < n; ++i) {
        char text[260] = "";
        int length = sizeof text - 1;
        if (mini_read_string(ini, abschnitt.abschnitt, abschnitt.schluessel[size_t(i)], text,
                             &length) != 0)
            text[0] = '\0';
        liste.namen[i] = _strdup(text);
        ok = liste.namen[i] != nullptr;
        liste.anzahl = i + 1;
    }
    mini_close(&ini);
    if (!ok) {
        fensterkonst_impl::FreeListe(liste);
        return 0;
    }
    *names = liste.namen;
    *count = liste.anzahl;
    return 1;
}

void KonstTexturListenFreigeben() {
    for (auto& l : fensterkonst_impl::g_listen) fensterkonst_impl::FreeListe(l);
}

}  // namespace ovausb

OVAUSB_API int FensterKonstFreeTextures(void) {
    ovausb::KonstTexturListenFreigeben();
    return 1;
}
