// The window dialog record: one flat record in metres through which dialogs, the main program's
// windows and the automation server read and change a window of any kind, and the queries of
// macro and basement windows.
#include <windows.h>

#include <cstring>
#include <string>

#include "FeApi.h"
#include "FensterGemeinsam.h"
#include "FensterKonst.h"
#include "OvAusb.h"
#include "OvUtil.h"

namespace fensterocx_impl {

using namespace ovausb;

constexpr int kTypStandard = 3, kTypAllgemein = 5, kTypOberlicht = 6, kTypMakro = 10, kTypSchoeck = 11;

int32_t Schalter(int32_t v) { return v != 0 ? 1 : 0; }

// A constructed window's record, or nil for catalogue windows, foreign and dead handles.
FensterKonstDaten* Konstruktion(FensterHandle* h) {
    if (!LiveFenster().Contains(h) || h->istKatalog) return nullptr;
    return h->konstruktion;
}

// One field of the dialog record and where the record of a kind keeps it (centimetres).
struct Laenge {
    double FensterOcxDaten::*feld;
    int offset;
};

// Lengths every constructed kind shares.
const Laenge kGemeinsam[] = {
    {&FensterOcxDaten::AnschlagLinks, fk::AnschlagbreiteLinks},
    {&FensterOcxDaten::AnschlagRechts, fk::AnschlagbreiteRechts},
    {&FensterOcxDaten::AnschlagOben, fk::AnschlagbreiteOben},
    {&FensterOcxDaten::AnschlagUnten, fk::AnschlagbreiteUnten},
    {&FensterOcxDaten::AnschlagTiefe, fk::Anschlagtiefe},
    {&FensterOcxDaten::RahmenBreite, fk::Rahmenbreite},
    {&FensterOcxDaten::RahmenDicke, fk::Rahmendicke},
    {&FensterOcxDaten::BruestungsHoehe, fk::Bruestungshoehe},
};
const Laenge kStandard[] = {
    {&FensterOcxDaten::Breite, fk::S_Breite},
    {&FensterOcxDaten::Hoehe, fk::S_Hoehe},
    {&FensterOcxDaten::StichOben, fk::S_StichOben},
    {&FensterOcxDaten::StichUnten, fk::S_StichUnten},
};
const Laenge kAllgemein[] = {
    {&FensterOcxDaten::Breite, fk::A_Breite},
    {&FensterOcxDaten::HoeheLinks, fk::A_HoeheLinks},
    {&FensterOcxDaten::HoeheRechts, fk::A_HoeheRechts},
    {&FensterOcxDaten::StichOben, fk::A_StichOben},
    {&FensterOcxDaten::PfostenErsterAbstand, fk::A_AbstandLinks},
    {&FensterOcxDaten::PfostenAbstand, fk::A_PfostenAbstand},
    {&FensterOcxDaten::RiegelErsterAbstand, fk::A_AbstandUnten},
    {&FensterOcxDaten::RiegelAbstand, fk::A_RiegelAbstand},
    {&FensterOcxDaten::PfostenBreite, fk::A_PfostenBreite},
    {&FensterOcxDaten::RiegelBreite, fk::A_RiegelBreite},
};
const Laenge kOberlicht[] = {
    {&FensterOcxDaten::Breite, fk::T_Breite},
    {&FensterOcxDaten::Hoehe, fk::T_HoeheBasiselement},
    {&FensterOcxDaten::HoeheBruestungsElement, fk::T_HoeheBruestungsElement},
    {&FensterOcxDaten::HoeheOberlicht, fk::T_HoeheOberlicht},
    {&FensterOcxDaten::StichOben, fk::T_StichOberlicht},
    {&FensterOcxDaten::RiegelBreite, fk::T_RiegelBreiteOberlicht},
    {&FensterOcxDaten::RiegelBreiteUnten, fk::T_RiegelBreiteUnten},
    {&FensterOcxDaten::OberlichtSprossenBreite, fk::T_OberlichtSprossenBreite},
    {&FensterOcxDaten::OberlichtSprossenDicke, fk::T_OberlichtSprossenDicke},
    {&FensterOcxDaten::BasisSprossenBreite, fk::T_BasisSprossenBreite},
    {&FensterOcxDaten::BasisSprossenDicke, fk::T_BasisSprossenDicke},
    {&FensterOcxDaten::BruestungselementSprossenBreite, fk::T_BruestungselementSprossenBreite},
    {&FensterOcxDaten::BruestungselementSprossenDicke, fk::T_BruestungselementSprossenDicke},
};
// Macro windows lend the sills the bar fields of the dialog record.
const Laenge kMakro[] = {
    {&FensterOcxDaten::Breite, fk::M_Breite},
    {&FensterOcxDaten::Hoehe, fk::M_Hoehe},
    {&FensterOcxDaten::BruestungselementSprossenBreite, fk::FensterbankInnenUeberstand},
    {&FensterOcxDaten::BruestungselementSprossenDicke, fk::FensterbankInnenDicke},
    {&FensterOcxDaten::OberlichtSprossenBreite, fk::FensterbankAussenUeberstand},
    {&FensterOcxDaten::OberlichtSprossenDicke, fk::FensterbankAussenDicke},
};
const Laenge kSchoeck[] = {
    {&FensterOcxDaten::Breite, fk::K_Breite},
    {&FensterOcxDaten::Hoehe, fk::K_Hoehe},
};

struct Ganzzahl {
    int32_t FensterOcxDaten::*feld;
    int offset;
};
const Ganzzahl kGemeinsamSchalter[] = {
    {&FensterOcxDaten::NurOeffnungErzeugen, fk::NurOeffnungErzeugen},
    {&FensterOcxDaten::MitFensterbank, fk::MitFensterbank},
    {&FensterOcxDaten::MitGehrungLinks, fk::MitGehrungLinks},
    {&FensterOcxDaten::MitGehrungRechts, fk::MitGehrungRechts},
};
const Ganzzahl kOberlichtZahlen[] = {
    {&FensterOcxDaten::AnzahlSprossenHorizontalOberlicht, fk::T_AnzahlSprossenHorizontalOberlicht},
    {&FensterOcxDaten::AnzahlSprossenVertikalOberlicht, fk::T_AnzahlSprossenVertikalOberlicht},
    {&FensterOcxDaten::AnzahlSprossenHorizontalBasis, fk::T_AnzahlSprossenHorizontalBasis},
    {&FensterOcxDaten::AnzahlSprossenVertikalBasis, fk::T_AnzahlSprossenVertikalBasis},
    {&FensterOcxDaten::AnzahlSprossenHorizontalBruestungselement, fk::T_AnzahlSprossenHorizontalBruestungselement},
    {&FensterOcxDaten::AnzahlSprossenVertikalBruestungselement, fk::T_AnzahlSprossenVertikalBruestungselement},
};
const Ganzzahl kOberlichtSchalter[] = {
    {&FensterOcxDaten::MitOberlicht, fk::T_MitOberlicht},
    {&FensterOcxDaten::MitBruestungselement, fk::T_MitBruestungselement},
    {&FensterOcxDaten::BruestungselementAusgefuellt, fk::T_BruestungselementAusgefuellt},
};

template <size_t N>
void Lesen(const FensterKonstDaten& r, FensterOcxDaten& d, const Laenge (&t)[N]) {
    for (const Laenge& l : t) d.*l.feld = r.D(l.offset) * 0.01;
}
template <size_t N>
void Schreiben(FensterKonstDaten& r, const FensterOcxDaten& d, const Laenge (&t)[N]) {
    for (const Laenge& l : t) r.SetD(l.offset, d.*l.feld * 100);
}
template <size_t N>
void Lesen(const FensterKonstDaten& r, FensterOcxDaten& d, const Ganzzahl (&t)[N], bool schalter) {
    for (const Ganzzahl& g : t) d.*g.feld = schalter ? Schalter(r.I(g.offset)) : r.I(g.offset);
}
template <size_t N>
void Schreiben(FensterKonstDaten& r, const FensterOcxDaten& d, const Ganzzahl (&t)[N], bool schalter) {
    for (const Ganzzahl& g : t) r.SetI(g.offset, schalter ? Schalter(d.*g.feld) : d.*g.feld);
}

int32_t Anschlagtyp(int32_t v) { return v == 1 || v == 2 ? v : 0; }

// An unknown kind: reported with the function's name, the caller's record stays as it is.
int UnbekannterTyp(const char* funktion) {
    const std::string text = std::string("Fehler in '") + funktion + "': unbekannter Fenstertyp!";
    OvUtil_Message(text.c_str(), nullptr, nullptr, "fensterocx", __LINE__);
    return 0;
}

// The stored basement-window file name (0 window, 1 light well) without its marker character.
bool SchoeckName(const FensterKonstDaten& r, int welcher, std::string& name) {
    if (!r.hatNamen[welcher] || r.namen[welcher].empty()) return false;
    name = r.namen[welcher].substr(1);
    return true;
}

// Hands a text to a caller's buffer of *groesse bytes: its size with the terminator goes back
// in *groesse, or 0 when the buffer is too small.
int TextAbgeben(const std::string& text, int32_t* groesse, char* puffer) {
    if (*groesse < int32_t(text.size()) + 1) {
        *groesse = 0;
        return 0;
    }
    std::memcpy(puffer, text.c_str(), text.size() + 1);
    *groesse = int32_t(text.size()) + 1;
    return 1;
}

int Leer(int32_t* groesse, char* puffer) {
    if (*groesse > 0) puffer[0] = 0;
    *groesse = 1;
    return 1;
}

FensterKonstDaten* Schoeck(FensterHandle* h, int32_t* groesse, char* puffer) {
    FensterKonstDaten* r = Konstruktion(h);
    return r && r->Typ() == kTypSchoeck && groesse && puffer ? r : nullptr;
}

int SchoeckDatei(FensterHandle* h, int welcher, int32_t* groesse, char* puffer) {
    FensterKonstDaten* r = Schoeck(h, groesse, puffer);
    if (!r) return 0;
    std::string name;
    if (!SchoeckName(*r, welcher, name)) return welcher == 1 ? Leer(groesse, puffer) : 0;
    return TextAbgeben(name, groesse, puffer);
}

// The display name from "Schoeck.ini" in the basement-window folder beside the program.
int SchoeckAnzeigename(FensterHandle* h, int welcher, int32_t* groesse, char* puffer) {
    FensterKonstDaten* r = Schoeck(h, groesse, puffer);
    if (!r) return 0;
    std::string abschnitt;
    if (!SchoeckName(*r, welcher, abschnitt)) return welcher == 1 ? Leer(groesse, puffer) : 0;
    char programm[MAX_PATH] = {};
    const DWORD n = GetModuleFileNameA(nullptr, programm, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return 0;
    std::string ordner(programm);
    ordner.erase(ordner.find_last_of("\\/") == std::string::npos ? 0 : ordner.find_last_of("\\/"));
    const std::string datei = ordner + Text(62255, "\\Standard\\Schoeck") + "\\" + Text(62258, "Schoeck.ini");
    if (GetFileAttributesA(datei.c_str()) == INVALID_FILE_ATTRIBUTES) return 0;
    char name[256] = {};
    GetPrivateProfileStringA(abschnitt.c_str(), Text(62261, "Name"), "", name, sizeof name, datei.c_str());
    if (!name[0]) {
        *groesse = 0;
        return 0;
    }
    return TextAbgeben(name, groesse, puffer);
}

}  // namespace fensterocx_impl

namespace foi = fensterocx_impl;

OVAUSB_API int FensterOcxHoleDaten(FensterHandle* handle, FensterOcxDaten* daten) {
    if (!daten) return 0;
    std::memset(daten, 0, sizeof *daten);
    if (!ovausb::LiveFenster().Contains(handle)) return 0;
    if (handle->istKatalog) return 0;
    FensterKonstDaten* r = handle->konstruktion;
    if (!r) return 0;
    FensterOcxDaten& d = *daten;
    foi::Lesen(*r, d, foi::kGemeinsam);
    foi::Lesen(*r, d, foi::kGemeinsamSchalter, true);
    d.AnschlagTyp = foi::Anschlagtyp(r->I(ovausb::fk::Wandanschlag));
    switch (r->Typ()) {
        case foi::kTypStandard:
            foi::Lesen(*r, d, foi::kStandard);
            d.LinksAngeschlagen = !r->fluegel.empty() && r->fluegel[0].I(ovausb::fl::Anschlagseite) == 2 ? 1 : 0;
            return 1;
        case foi::kTypAllgemein: {
            foi::Lesen(*r, d, foi::kAllgemein);
            // The counts are whole numbers; a count of 0 or below spreads the members evenly.
            const double pfosten = r->D(ovausb::fk::A_AnzahlPfosten), riegel = r->D(ovausb::fk::A_AnzahlRiegel);
            d.AnzahlPfosten = int32_t(pfosten);
            d.AnzahlRiegel = int32_t(riegel);
            d.PfostenSymmetrisch = pfosten <= 0 ? 1 : 0;
            d.RiegelSymmetrisch = riegel <= 0 ? 1 : 0;
            return 1;
        }
        case foi::kTypOberlicht: {
            foi::Lesen(*r, d, foi::kOberlicht);
            foi::Lesen(*r, d, foi::kOberlichtZahlen, false);
            foi::Lesen(*r, d, foi::kOberlichtSchalter, true);
            const int32_t form = r->I(ovausb::fk::T_OberlichtFormTyp);
            d.OberlichtTyp = form == 8 ? 1 : form == 12 ? 2 : 0;
            return 1;
        }
        case foi::kTypMakro: foi::Lesen(*r, d, foi::kMakro); return 1;
        case foi::kTypSchoeck: foi::Lesen(*r, d, foi::kSchoeck); return 1;
        default: return foi::UnbekannterTyp("FensterOcxHoleDaten");
    }
}

OVAUSB_API int FensterOcxSetzeDaten(const FensterOcxDaten* daten, FensterHandle* handle) {
    if (!daten || !ovausb::LiveFenster().Contains(handle) || handle->istKatalog) return 0;
    FensterKonstDaten* r = handle->konstruktion;
    if (!r) return 0;
    const FensterOcxDaten& d = *daten;
    // An unknown kind changes nothing.
    const int32_t typ = r->Typ();
    if (typ != foi::kTypStandard && typ != foi::kTypAllgemein && typ != foi::kTypOberlicht && typ != foi::kTypMakro &&
        typ != foi::kTypSchoeck)
        return foi::UnbekannterTyp("FensterOcxSetzeDaten");
    foi::Schreiben(*r, d, foi::kGemeinsam);
    foi::Schreiben(*r, d, foi::kGemeinsamSchalter, true);
    r->SetI(ovausb::fk::Wandanschlag, foi::Anschlagtyp(d.AnschlagTyp));
    switch (typ) {
        case foi::kTypStandard:
            foi::Schreiben(*r, d, foi::kStandard);
            if (!r->fluegel.empty()) r->fluegel[0].SetI(ovausb::fl::Anschlagseite, d.LinksAngeschlagen == 1 ? 2 : 1);
            break;
        case foi::kTypAllgemein: {
            foi::Schreiben(*r, d, foi::kAllgemein);
            auto anzahl = [](int32_t n, int32_t symmetrisch) { return double(symmetrisch ? -std::abs(n) : n); };
            r->SetD(ovausb::fk::A_AnzahlPfosten, anzahl(d.AnzahlPfosten, d.PfostenSymmetrisch));
            r->SetD(ovausb::fk::A_AnzahlRiegel, anzahl(d.AnzahlRiegel, d.RiegelSymmetrisch));
            break;
        }
        case foi::kTypOberlicht:
            foi::Schreiben(*r, d, foi::kOberlicht);
            foi::Schreiben(*r, d, foi::kOberlichtZahlen, false);
            foi::Schreiben(*r, d, foi::kOberlichtSchalter, true);
            r->SetI(ovausb::fk::T_OberlichtFormTyp, d.OberlichtTyp == 1 ? 8 : d.OberlichtTyp == 2 ? 12 : 7);
            break;
        case foi::kTypMakro: foi::Schreiben(*r, d, foi::kMakro); break;
        default: foi::Schreiben(*r, d, foi::kSchoeck); break;
    }
    return 1;
}

OVAUSB_API int FensterOcxIsMakro(FensterHandle* handle) {
    const FensterKonstDaten* r = foi::Konstruktion(handle);
    return r && r->Typ() == foi::kTypMakro ? 1 : 0;
}

OVAUSB_API int FensterOcxIsSchoeck(FensterHandle* handle) {
    const FensterKonstDaten* r = foi::Konstruktion(handle);
    return r && r->Typ() == foi::kTypSchoeck ? 1 : 0;
}

OVAUSB_API int FensterOcxIsTuerMakro(FensterHandle* handle) {
    const FensterKonstDaten* r = foi::Konstruktion(handle);
    if (!r || r->Typ() != foi::kTypMakro || !r->hatMakroText) return 0;
    CFeApi api;
    if (!api.ReadFromBuffer(long(r->makroText.size()), r->makroText.data())) return 0;
    return api.IsTuer() ? 1 : 0;
}

OVAUSB_API int FensterOcxGetMakroRecord(FensterHandle* handle, int32_t* laenge, char** puffer) {
    const FensterKonstDaten* r = foi::Konstruktion(handle);
    if (!r || r->Typ() != foi::kTypMakro || !laenge) return 0;
    const int32_t n = r->hatMakroText ? int32_t(r->makroText.size()) : 0;
    if (!puffer) {
        *laenge = n;
        return 1;
    }
    if (n < 1 || !*puffer) return 0;
    std::memcpy(*puffer, r->makroText.data(), size_t(n));
    *laenge = n;
    return 1;
}

OVAUSB_API int FensterOcxSetMakroRecord(FensterHandle* handle, int32_t anzahl, const char* bytes,
                                        int32_t groesseBehalten) {
    using namespace ovausb;
    FensterKonstDaten* r = foi::Konstruktion(handle);
    if (!r || r->Typ() != foi::kTypMakro || anzahl <= 0 || !bytes) return 0;
    CFeApi api;
    if (!api.ReadFromBuffer(anzahl, bytes)) return 0;
    CFeApiWandOeffnungsParameter p;
    p.dTiefe = -r->D(fk::Anschlagtiefe);
    if (r->I(fk::Wandanschlag) != 0) {
        p.dAbstandXMinus = r->D(fk::AnschlagbreiteLinks);
        p.dAbstandYPlus = r->D(fk::AnschlagbreiteOben);
        p.dAbstandXPlus = r->D(fk::AnschlagbreiteRechts);
        if (r->D(fk::FensterbankInnenDicke) < 1e-6 && r->D(fk::FensterbankAussenDicke) < 1e-6)
            p.dAbstandYMinus = r->D(fk::AnschlagbreiteUnten);
    }
    p.iSchraeg1 = r->I(fk::MitGehrungLinks);
    p.iSchraeg2 = r->I(fk::MitGehrungRechts);
    p.dWinkel1 = r->D(fk::GehrungswinkelLinks);
    p.dWinkel2 = r->D(fk::GehrungswinkelRechts);
    double breite = r->D(fk::M_Breite), hoehe = r->D(fk::M_Hoehe), mb = 0, mh = 0;
    const int ok = groesseBehalten ? api.SetOeffMasze(p, breite, hoehe, mb, mh)
                                   : api.GetOeffMasze(p, breite, hoehe, mb, mh);
    long laenge = 0;
    char* text = nullptr;
    api.WriteToBuffer(laenge, text);
    // The stored text is only replaced once the new one stands: a failed write keeps the window
    // as it was.
    if (!ok || !text || laenge <= 0) {
        CFeApi::FreeBuffer(text);
        return 0;
    }
    r->SetD(fk::M_Breite, breite);
    r->SetD(fk::M_Hoehe, hoehe);
    r->SetD(fk::M_MakroBreite, mb);
    r->SetD(fk::M_MakroHoehe, mh);
    handle->typ = api.IsTuer() ? 6 : 3;
    r->makroText.assign(text, size_t(laenge));
    r->hatMakroText = true;
    r->SetI(fk::M_MakroTextLaenge, int32_t(r->makroText.size()));
    CFeApi::FreeBuffer(text);
    return 1;
}

OVAUSB_API int FensterOcxGetSchoeckFensterFileName(FensterHandle* handle, int32_t* groesse, char* puffer) {
    return foi::SchoeckDatei(handle, 0, groesse, puffer);
}

OVAUSB_API int FensterOcxGetSchoeckSchachtFileName(FensterHandle* handle, int32_t* groesse, char* puffer) {
    return foi::SchoeckDatei(handle, 1, groesse, puffer);
}

OVAUSB_API int FensterOcxGetSchoeckFensterLogName(FensterHandle* handle, int32_t* groesse, char* puffer) {
    return foi::SchoeckAnzeigename(handle, 0, groesse, puffer);
}

OVAUSB_API int FensterOcxGetSchoeckSchachtLogName(FensterHandle* handle, int32_t* groesse, char* puffer) {
    return foi::SchoeckAnzeigename(handle, 1, groesse, puffer);
}
