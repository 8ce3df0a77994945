// Display and rendering settings: key tables over the records.
#include "Darstellungsgruppen.h"

#include "Einstellungsgruppen.h"

namespace darstellungsgruppen_intern {

using A = tWertArt;
using tGruppe = tSchluesselgruppe;

tGruppe VRGruppe(tVirtualReality& v) {
    tGruppe g("Virtual Reality");
    g("Im Fenster", A::Wahr, &v.ImFenster)("Extra Monitor", A::Wahr, &v.ExtraMonitor);
    g("Breite", A::Ganzzahl, &v.Breite, 240, 8192)("Höhe", A::Ganzzahl, &v.Hoehe, 160, 8192);
    g("BPS", A::Ganzzahl, &v.BPS, 4, 32)("Hardware", A::Ganzzahl, &v.Hardware, 0, 1);
    return g;
}

tGruppe SpaceMouseGruppe(tSpaceMouse& s) {
    tGruppe g("SpaceMouse");
    g("Globaler Faktor", A::Single, &s.GlobalerFaktor);
    static const char* const kAchsen[6] = {"ValueX", "ValueY", "ValueZ", "ValueA", "ValueB", "ValueC"};
    for (int i = 0; i < 6; ++i) g(kAchsen[i], A::Floatliste, s.Achsen[i], 0, 0, 3);
    return g;
}

tGruppe EchtzeitGruppe(tEchtzeitLicht& e) {
    tGruppe g("Echtzeit Licht- und Schattenberechnung");
    g("Neu Rechnen Nur Nach Aufforderung", A::Wahr, &e.NurNachAufforderung)("Beim Umschalten Berechnen", A::Wahr, &e.BeimUmschalten);
    g("Im Projekt Speichern", A::Wahr, &e.ImProjektSpeichern)("Schattenpinsel Fuer Raeume", A::Wahr, &e.SchattenpinselRaeume);
    g("Auch Gelände", A::Wahr, &e.AuchGelaende)("Nur Außenwände", A::Wahr, &e.NurAussenwaende);
    const std::pair<const char*, tEchtzeitFlaeche*> flaechen[3] = {{"Boden", &e.Boden}, {"Decke", &e.Decke}, {"Waende", &e.Waende}};
    for (const auto& [name, f] : flaechen) {
        const std::string p = name;
        g(p + " Beleuchten", A::Wahr, &f->Beleuchten)(p + " Beschatten", A::Wahr, &f->Beschatten);
        g(p + " GlobaleDichte", A::Wahr, &f->GlobaleDichte)(p + " Abtastdichte", A::Single, &f->Abtastdichte, 0, 10);
    }
    g("LS GlobalVerwenden", A::Wahr, &e.LSGlobal)("LS OneDirSampleCnt", A::Ganzzahl, &e.LSOneDirSampleCnt, 1, 16);
    g("LS Size", A::Single, &e.LSSize, 0, 10)("LS Nur Eigenen Raum Beleuchten", A::Wahr, &e.LSNurEigenenRaum);
    return g;
}

tGruppe WeltGruppe(tWeltposition& w, float& zeitzone) {
    tGruppe g("Weltposition");
    g("ConstColor", A::Floatliste, w.ConstColor, 0, 0, 3)("longitude", A::Single, &w.Laenge)("latitude", A::Single, &w.Breite);
    g("AngleToNorth", A::Single, &w.WinkelZuNord)("MixFactor", A::Single, &w.MixFactor);
    g("SunPicWAngle", A::Single, &w.SunPicWAngle)("MoonPicWAngle", A::Single, &w.MoonPicWAngle);
    g("Sonne", A::Wahr, &w.Sonne)("Mond", A::Wahr, &w.Mond)("KonstanteFarbe", A::Wahr, &w.KonstanteFarbe);
    g("Farbenname", A::Text, &w.Farbenname)("Sommerzeit", A::Wahr, &w.Sommerzeit)("Zeitzone", A::Single, &zeitzone);
    return g;
}

tGruppe HintergrundGruppe(const char* sektion, tHintergrund& h, bool hintergrund, bool logo) {
    tGruppe g(sektion);
    g("Mode", A::Ganzzahl, &h.Mode, 0, 2);
    if (hintergrund) {
        g("Col", A::Floatliste, h.Col, 0, 0, 3)("ColU", A::Floatliste, h.ColU, 0, 0, 3)("ColMU", A::Floatliste, h.ColMU, 0, 0, 3);
        g("ColMD", A::Floatliste, h.ColMD, 0, 0, 3)("ColD", A::Floatliste, h.ColD, 0, 0, 3);
        g("PicHViewAngle", A::Single, &h.PicHViewAngle, 0.017453292, 6.2831853)("MovePic", A::Wahr, &h.MovePic);
        g("PosOfHorizon", A::Single, &h.PosOfHorizon, 0, 1)("Bitmapname", A::Text, &h.Bitmapname);
        g("ColPrev", A::Floatliste, h.ColPrev, 0, 0, 3);
    }
    if (logo) {
        g("Logoname", A::Text, &h.Logoname)("LogoBenutzen", A::Wahr, &h.LogoBenutzen);
        g("LogoxAusrichtung", A::Ganzzahl, &h.LogoxAusrichtung, 0, 2)("LogoyAusrichtung", A::Ganzzahl, &h.LogoyAusrichtung, 0, 2);
        g("LogoxOff", A::Ganzzahl, &h.LogoxOff)("LogoYOff", A::Ganzzahl, &h.LogoYOff);
    }
    return g;
}

const char* const kHintergrund[2] = {"Hintergrund Tagsicht", "Hintergrund Nachtsicht"};

void HintergrundLesen(const char* sektion, tHintergrund& h) {
    // The preview colour defaults to the main colour just read.
    tGruppe vorne(sektion);
    vorne("Col", A::Floatliste, h.Col, 0, 0, 3);
    vorne.Lesen();
    for (int i = 0; i < 3; ++i) h.ColPrev[i] = h.Col[i];
    HintergrundGruppe(sektion, h, true, true).Lesen();
}

tGruppe ExplorerGruppe(const char* sektion, WINDOWPLACEMENT& p) {
    tGruppe g(sektion);
    g("ini_exPlFlags", A::Ganzzahl, &p.flags)("ini_exPlCmd", A::Ganzzahl, &p.showCmd);
    g("ini_exPlMinPosX", A::Ganzzahl, &p.ptMinPosition.x)("ini_exPlMinPosY", A::Ganzzahl, &p.ptMinPosition.y);
    g("ini_exPlMaxPosX", A::Ganzzahl, &p.ptMaxPosition.x)("ini_exPlMaxPosY", A::Ganzzahl, &p.ptMaxPosition.y);
    g("ini_exPlNrmPosLeft", A::Ganzzahl, &p.rcNormalPosition.left)("ini_exPlNrmPosTop", A::Ganzzahl, &p.rcNormalPosition.top);
    g("ini_exPlNrmPosBottom", A::Ganzzahl, &p.rcNormalPosition.bottom);
    g("ini_exPlNrmPosRight", A::Ganzzahl, &p.rcNormalPosition.right);
    return g;
}

tGruppe Zv3Gruppe(tZv3Export& z, bool mitURL) {
    tGruppe g("zv3");
    g("Texturen speichern", A::Ganzzahl, &z.TexturenSpeichern, 0, 2)("Textur-Basispfad", A::Text, &z.TexturBasispfad);
    if (mitURL) g("Export: URL", A::Text, &z.URL);
    return g;
}

}  // namespace darstellungsgruppen_intern

namespace dgi = darstellungsgruppen_intern;

void VirtualRealityLesen(tVirtualReality& v) { dgi::VRGruppe(v).Lesen(); }
void VirtualRealitySchreiben(const tVirtualReality& v) {
    tVirtualReality kopie = v;
    dgi::VRGruppe(kopie).Schreiben();
}

void SpaceMouseLesen(tSpaceMouse& s) { dgi::SpaceMouseGruppe(s).Lesen(); }
void SpaceMouseSchreiben(const tSpaceMouse& s) {
    tSpaceMouse kopie = s;
    dgi::SpaceMouseGruppe(kopie).Schreiben();
}

void EchtzeitLichtLesen(tEchtzeitLicht& e) { dgi::EchtzeitGruppe(e).Lesen(); }
void EchtzeitLichtSchreiben(const tEchtzeitLicht& e) {
    tEchtzeitLicht kopie = e;
    dgi::EchtzeitGruppe(kopie).Schreiben();
}

void PerspektivkorrekturLesen(bool& automatisch, bool& beschneiden) {
    GruppeLesen({"Korrektur-stuerzender-Linien",
                 {{"automatisch", tWertArt::Wahr, &automatisch}, {"automatisch beschneiden", tWertArt::Wahr, &beschneiden}}});
}

void WeltpositionLesen(tWeltposition& w, const std::string& texturordner) {
    float zeitzone = static_cast<float>(w.Zeitzone);
    dgi::WeltGruppe(w, zeitzone).Lesen();
    w.Zeitzone = zeitzone;
    static const char* const kBilder[4] = {"Sonne.bmp", "SonneX.bmp", "Mond.bmp", "MondX.bmp"};
    for (int i = 0; i < 4; ++i)
        if (w.Bilder[i].empty()) w.Bilder[i] = texturordner + "\\" + kBilder[i];
}

void WeltpositionSchreiben(const tWeltposition& w) {
    tWeltposition kopie = w;
    float zeitzone = static_cast<float>(w.Zeitzone);
    dgi::WeltGruppe(kopie, zeitzone).Schreiben();
}

tHintergrund& TagHintergrund() {
    static tHintergrund h;
    return h;
}
tHintergrund& NachtHintergrund() {
    static tHintergrund h = [] {
        tHintergrund n;
        n.Col[0] = n.Col[1] = 0;
        n.Col[2] = 0.2f;
        for (int i = 0; i < 3; ++i) n.ColPrev[i] = n.Col[i];
        return n;
    }();
    return h;
}

void HintergruendeLesen(tHintergrund& tag, tHintergrund& nacht) {
    dgi::HintergrundLesen(dgi::kHintergrund[0], tag);
    dgi::HintergrundLesen(dgi::kHintergrund[1], nacht);
}

void HintergruendeSchreiben(const tHintergrund& tag, const tHintergrund& nacht, bool hintergrund, bool logo) {
    tHintergrund t = tag, n = nacht;
    dgi::HintergrundGruppe(dgi::kHintergrund[0], t, hintergrund, logo).Schreiben();
    dgi::HintergrundGruppe(dgi::kHintergrund[1], n, hintergrund, logo).Schreiben();
}

void ExplorerPlatzLesen(const char* sektion, WINDOWPLACEMENT& p) { dgi::ExplorerGruppe(sektion, p).Lesen(); }
void ExplorerPlatzSchreiben(const char* sektion, const WINDOWPLACEMENT& p) {
    WINDOWPLACEMENT kopie = p;
    dgi::ExplorerGruppe(sektion, kopie).Schreiben();
}

void Zv3Lesen(tZv3Export& z, bool mitURL) { dgi::Zv3Gruppe(z, mitURL).Lesen(); }
void Zv3Schreiben(const tZv3Export& z, bool mitURL) {
    tZv3Export kopie = z;
    dgi::Zv3Gruppe(kopie, mitURL).Schreiben();
}

void DialoggroesseLesen(const char* breiteSchluessel, const char* hoeheSchluessel, int32_t& breite, int32_t& hoehe) {
    GruppeLesen({"DlgSize", {{breiteSchluessel, tWertArt::Ganzzahl, &breite}, {hoeheSchluessel, tWertArt::Ganzzahl, &hoehe}}});
}

void DialoggroesseSchreiben(const char* breiteSchluessel, const char* hoeheSchluessel, int32_t breite, int32_t hoehe) {
    GruppeSchreiben({"DlgSize", {{breiteSchluessel, tWertArt::Ganzzahl, &breite}, {hoeheSchluessel, tWertArt::Ganzzahl, &hoehe}}});
}
