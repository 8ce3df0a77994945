// Reading a project file whole into a checked, not yet open project; opening it in place of the
// open project; new projects and closing.
#include <windows.h>

#include <cstdio>
#include <algorithm>
#include <cstring>

#include "Bauteiltypen.h"
#include "Massstabbalken.h"
#include "Bildarten.h"
#include "EindeutigeID.h"
#include "Objektmanager.h"
#include "Fassaden.h"
#include "Projekt.h"
#include "ResTexte.h"
#include "Texte.h"
#include "Textkopie.h"
#include "Texturnamen.h"
#include "Undo.h"

namespace projektlesen_intern {

std::unique_ptr<tKVPProjekt> gProjekt;
std::vector<std::string> gHinweise;

// Fixed chunks this program keeps as read until their owners are built.
const uint32_t kBewahrteIDs[] = {0x1E0000, 0x8C0000, 0x920000, 0x1D0000, 0x200000, 0x870000, 0x880000,
                                  0x7F0000, 0x230000, 0x260000, 0x270000, 0xB0000,  0x2C0000, 0x300000,
                                  0x3C0000, 0x3E0000, 0x320000, 0x330000, 0x340000, 0x370000, 0x39FFF6,
                                  0x390001, 0x3B0000};

void AnsichtNordpfeilVorgabe(uint8_t* r) {
    std::memset(r, 0, kAnsichtNordpfeilGroesse);
    FeldLSetzen(r, 0, kAnsichtNordpfeilGroesse);
    FeldLSetzen(r, 8 + 28, 255);
    const uint8_t modi[9] = {2, 2, 2, 2, 1, 2, 2, 2, 2};
    std::memcpy(r + 8 + 32, modi, 9);
}

std::vector<uint8_t> AnsichtDruckVorgabe() {
    std::vector<uint8_t> r(kAnsichtDruckGroesse, 0);
    FeldLSetzen(r.data(), 0, kAnsichtDruckGroesse);
    FeldLSetzen(r.data(), 4, kAnsichtDruckGroesse);
    r[435] = 11;
    return r;
}

void ProjektVorgaben(tKVPProjekt& p) {
    AnsichtsVorgaben(p);
    FeldSSetzen(p.Zustand, 1, 0.8f);
    tSchrift s;
    std::strcpy(s.Name, "ARIAL");
    SchriftKodieren(s, p.Zustand + kZustandSchrift);
}

bool Fehler(int32_t id, const char* name) {
    FehlermeldungVormerken(id, name);
    return false;
}

// Reads every storey image of the storeys sub-directory; a damaged image is skipped and noted.
bool GeschosseLesen(ChunkKontext& k, tovpGebaeude* b, const std::vector<uint8_t>& chunk, tGelesenesProjekt& ziel) {
    std::vector<ChunkEintrag> eintraege;
    if (!UnterverzeichnisLesen(k, chunk, kMaxGeschosse, eintraege)) return false;
    for (const ChunkEintrag& e : eintraege) {
        tPuffer p;
        if (e.Laenge <= 0 || !ChunkLesen(*k.Datei, e, p)) return false;
        tSpeicherCursor c = tSpeicherCursor::Lesen(p.Zeiger, static_cast<size_t>(p.Groesse));
        std::string fehler;
        tkvEinGeschoss* g = tkvEinGeschoss::AusSpeicherLaden(b, c, fehler);
        PufferFreigeben(p);
        if (!g) {
            ++ziel.UebersprungeneGeschosse;
            ProjektBeschaedigt = true;
            gHinweise.push_back(std::string("Geschoss ") + std::to_string(e.ID) + " von " + (b->derName ? b->derName : "") + ": " + fehler);
            continue;
        }
        bool doppelt = false;
        if (!b->GeschossAusSpeicherEinfuegen(g, doppelt)) {
            delete g;
            return false;
        }
        if (doppelt) {
            ++ziel.DoppelteNiveaus;
            gHinweise.push_back(std::string("Geschoss ") + (g->dieBezeichnung ? g->dieBezeichnung : "") +
                                " wiederholt das Niveau eines anderen Geschosses.");
        }
    }
    b->WurdeGeladen();
    return true;
}

// A block of a kind whose owner registered its codec waits for the open project; other kinds
// are kept as read.
void ElementbildLesen(tovpGebaeude* b, uint32_t art, std::vector<uint8_t>& bytes, tGelesenesProjekt& ziel) {
    const tElementbildArt* codec = ElementbildArt(art);
    if (!codec || !codec->Lesen) {
        b->BewahrteBilder.emplace_back(art, std::move(bytes));
        return;
    }
    ziel.Elementbilder.push_back({b, art, std::move(bytes)});
}

bool GebaeudeLesen(ChunkKontext& k, tovpGebaeude* b, int32_t i, tGelesenesProjekt& ziel) {
    for (const tGebaeudeChunk& gc : GebaeudeChunks()) {
        const uint32_t id = gc.Art + 16u * static_cast<uint32_t>(i);
        std::vector<uint8_t> bytes;
        bool vorhanden = false;
        if (!ChunkBytes(k, id, bytes, vorhanden)) {
            // Roofs and roof helper-line texts that cannot be read fail the read.
            if (gc.Art == 0x110000 || gc.Art == 0x8D0000 || gc.Art == kArtGeschosse) return false;
            continue;
        }
        if (gc.Art == kArtGeschosse) {
            if (!vorhanden || !GeschosseLesen(k, b, bytes, ziel)) return false;
            continue;
        }
        // Temporary objects are written but never read back.
        if (!vorhanden || gc.Art == 0x600000) continue;
        ElementbildLesen(b, gc.Art, bytes, ziel);
    }
    return true;
}

bool Lesen(tVirtuelleDatei& datei, tGelesenesProjekt& ziel) {
    const char* name = datei.Bezeichnung();
    ProjektDateiKopf kopf;
    ChunkKontext k;
    if (!ProjektdateiKopfLesen(datei, kopf, k)) return false;
    tKVPProjekt& p = *ziel.Projekt;
    // The number's text (at most 7 characters) names a copy of an older file.
    const size_t start = std::strstr(kopf.Versionstext, "Veldo") ? 14 : 8;
    const size_t laenge = strnlen(kopf.Versionstext, sizeof kopf.Versionstext);
    p.Versionstext = laenge > start ? std::string(kopf.Versionstext + start, std::min<size_t>(7, laenge - start)) : std::string();
    p.Dateiversion = VersionsnummerAusText(kopf.Versionstext);
    // A file older than this program is copied before it is edited; the request is taken and
    // cleared by whoever makes the copy.
    p.KopieVorBearbeitung = p.Dateiversion < VersionsnummerAusText(ResText(4097));
    std::vector<uint8_t> b;
    bool da = false;
    if (!ChunkBytes(k, kIDEindeutig, b, da)) return false;
    if (da && b.size() >= 12) p.NaechsteID = FeldL(b.data(), 8);
    if (!ChunkBytes(k, kIDProgramm, b, da)) return false;
    if (da && b.size() >= 18) p.Programmwort = static_cast<uint16_t>(b[16] | b[17] << 8);
    if (!ChunkBytes(k, kIDZustand, b, da)) return false;
    if (da) {
        if (b.size() != static_cast<size_t>(kZustandGroesse)) return false;
        std::memcpy(p.Zustand, b.data(), kZustandGroesse);
    }
    if (!ChunkBytes(k, kIDViews, b, da)) return false;
    if (da) {
        if (b.size() < 4 || (b[2] | b[3] << 8) > kMaxViews || b.size() < static_cast<size_t>(4 + kViewStatusGroesse * (b[2] | b[3] << 8)))
            return false;
        p.ViewListe = b;
    }
    if (!ChunkBytes(k, kIDDesktop, b, da)) return false;
    if (da) {
        if (!DesktopPruefen(b)) return false;
        p.Desktop = b;
    }
    if (!ChunkBytes(k, kIDAnsichtNordpfeil, b, da)) return false;
    if (da) {
        if (b.size() < 16 || FeldL(b.data(), 4) != 0) return false;
        std::memcpy(p.AnsichtNordpfeil, b.data(), std::min<size_t>(b.size(), kAnsichtNordpfeilGroesse));
    }
    if (!ChunkBytes(k, kIDAnsichtDruck, b, da)) return false;
    if (da) {
        if (b.size() < 48) return false;
        p.AnsichtDruck = b;
    }
    for (uint32_t id : kBewahrteIDs) {
        if (!ChunkBytes(k, id, b, da)) {
            if (id == kIDProjektdaten) return false;
            continue;
        }
        if (!da) continue;
        // A registered kind is checked now and taken once the project is open.
        if (const tProjektbildArt* codec = ProjektbildArt(id); codec && codec->Pruefen) {
            std::string fehler;
            if (!codec->Pruefen(b, fehler)) {
                ProjektBeschaedigt = true;
                char text[64];
                std::snprintf(text, sizeof text, "Block %06lX: ", static_cast<unsigned long>(id));
                gHinweise.push_back(text + fehler);
                continue;
            }
        }
        p.Bewahrt[id] = b;
    }
    // Housing units; an image this program cannot read stays as bytes and goes back unchanged.
    if (auto it = p.Bewahrt.find(0x1D0000); it != p.Bewahrt.end()) {
        if ((ziel.WohneinheitenGelesen = ziel.Wohneinheiten.AusSpeicherLaden(it->second))) p.Bewahrt.erase(it);
        else ProjektBeschaedigt = true;
    }
    // Texture names: every persistent texture number of the storeys is resolved through them.
    if (!ChunkBytes(k, kIDTexturen, b, da)) return false;
    TexturnamenLoeschen();
    if (da) {
        void* block = GlobalAlloc(GMEM_FIXED, b.size());
        if (!block) return false;
        std::memcpy(block, b.data(), b.size());
        const bool ok = TexturnamenAusSpeicherLaden(block, false);
        GlobalFree(block);
        if (!ok) return false;
    }
    if (!ChunkBytes(k, kIDNordpfeil, b, da)) return false;
    if (da && b.size() >= 5) std::memcpy(p.Nordpfeil, b.data(), 5);
    // Buildings.
    if (!ChunkBytes(k, kIDWurzel, b, da)) return false;
    if (da) {
        int32_t uebersprungen = 0;
        if (!WurzelLesen(b, ziel.Gebaeude, uebersprungen)) return false;
        if (uebersprungen) ProjektBeschaedigt = true;
    } else {
        ziel.Gebaeude.push_back(new tovpGebaeude("", 0.0f, 0, 3));
        ziel.OhneWurzel = true;
    }
    if (ziel.Gebaeude.empty()) return false;
    for (size_t i = 0; i < ziel.Gebaeude.size(); ++i)
        if (!GebaeudeLesen(k, ziel.Gebaeude[i], static_cast<int32_t>(i), ziel)) return false;
    // Defaults, required.
    if (!ChunkBytes(k, kIDVorgaben, b, da) || !da) return false;
    {
        std::vector<ChunkEintrag> eintraege;
        if (!UnterverzeichnisLesen(k, b, kVorgabenEintraege, eintraege)) return false;
        for (size_t i = 0; i < eintraege.size(); ++i) {
            if (eintraege[i].Laenge <= 0) continue;
            tPuffer pf;
            if (!ChunkLesen(*k.Datei, eintraege[i], pf)) {
                ProjektBeschaedigt = true;
                continue;
            }
            p.Vorgaben[i].assign(static_cast<uint8_t*>(pf.Zeiger), static_cast<uint8_t*>(pf.Zeiger) + pf.Groesse);
            PufferFreigeben(pf);
        }
    }
    if (!ChunkBytes(k, kIDVarianten, b, da)) return false;
    if (da && !VariantenAusSpeicherLaden(b, ziel.Gebaeude, ziel.Varianten)) ProjektBeschaedigt = true;
    (void)name;
    return MakroChunksLesen(k, ziel.MakroChunks);
}

}  // namespace projektlesen_intern

void AnsichtsVorgaben(tKVPProjekt& p) {
    projektlesen_intern::AnsichtNordpfeilVorgabe(p.AnsichtNordpfeil);
    p.AnsichtDruck = projektlesen_intern::AnsichtDruckVorgabe();
}

bool tGelesenesProjekt::HatElementbilder(const tovpGebaeude* b) const {
    for (const tElementbild& e : Elementbilder)
        if (e.Gebaeude == b) return true;
    return false;
}

void tGelesenesProjekt::ElementbilderUebernehmen(const tovpGebaeude* b, uint32_t ausser) {
    for (tElementbild& e : Elementbilder) {
        if ((b && e.Gebaeude != b) || e.Art == ausser || !e.Gebaeude) continue;
        const tElementbildArt* codec = ElementbildArt(e.Art);
        std::string fehler;
        if (codec && codec->Lesen && !codec->Lesen(e.Gebaeude, e.Bytes, fehler)) {
            ProjektBeschaedigt = true;
            char text[64];
            std::snprintf(text, sizeof text, "Block %06lX von ", static_cast<unsigned long>(e.Art));
            projektlesen_intern::gHinweise.push_back(text + std::string(e.Gebaeude->derName ? e.Gebaeude->derName : "") +
                                                     ": " + fehler);
        }
        e.Gebaeude = nullptr;   // taken: never handed over twice
    }
}

tGelesenesProjekt::~tGelesenesProjekt() {
    Varianten.Liste.clear();
    for (auto* b : Gebaeude) delete b;
}

const std::vector<std::string>& LetzteLadeHinweise() { return projektlesen_intern::gHinweise; }

tKVPProjekt* AktuellesProjekt() { return projektlesen_intern::gProjekt.get(); }

std::unique_ptr<tGelesenesProjekt> ProjektdateiLesen(const char* dateiname) {
    tVirtuelleDatei* datei = tVirtuelleDatei::Datei(dateiname, dateiname);
    std::unique_ptr<tGelesenesProjekt> g = ProjektdateiLesen(*datei);
    delete datei;
    return g;
}

std::unique_ptr<tGelesenesProjekt> ProjektdateiLesen(tVirtuelleDatei& datei) {
    const std::string dateiname = datei.Bezeichnung() ? datei.Bezeichnung() : "";
    BauteiltypenAnmelden();
    MassstabBalkenAnmelden();
    FehlerZuruecksetzen();
    projektlesen_intern::gHinweise.clear();
    auto ziel = std::make_unique<tGelesenesProjekt>();
    ziel->Projekt = std::make_unique<tKVPProjekt>();
    projektlesen_intern::ProjektVorgaben(*ziel->Projekt);
    FehlermeldungVormerken(17408, dateiname.c_str());
    bool ok = false;
    if (datei.Reset()) {
        try {
            ok = projektlesen_intern::Lesen(datei, *ziel);
        } catch (...) {
            ok = false;
        }
        datei.Close();
    }
    if (ok) {
        // Read whole: no message is pending; the damage found on the way stays for the caller.
        FehlermeldungVormerkenText(-1, "");
    } else {
        if (VorgemerkteFehlerID() < 0)
            FehlermeldungVormerken(17411, dateiname.c_str());
        return nullptr;
    }
    return ziel;
}

namespace projektlesen_intern {

bool IstBlockdatei(const char* dateiname) {
    HANDLE h = CreateFileA(dateiname, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    char magie[8] = {};
    DWORD n = 0;
    const bool ok = ReadFile(h, magie, 8, &n, nullptr) && n == 8 && std::memcmp(magie, "Pelvarix", 8) == 0;
    CloseHandle(h);
    return ok;
}

// A project that carries its own objects marks itself with this macro chunk: its objects are
// looked up in its own folders, and its textures in the texture folder current at opening.
constexpr uint32_t kIDEigeneObjekte = 0x2FFFFFE1;

void EigeneObjekteAnmelden(const std::vector<std::pair<uint32_t, std::vector<uint8_t>>>& makroChunks) {
    bool eigene = false;
    for (const auto& [id, bytes] : makroChunks) eigene |= id == kIDEigeneObjekte;
    ProjektMitEigenenObjekten = eigene;
    if (!eigene) return;
    if (tObjektmanager* om = derObjektmanager()) {
        StrFreigeben(om->derProjektTexturordner);
        om->derProjektTexturordner = StrIstLeer(StdTexturordner()) ? nullptr : StrNeu(StdTexturordner());
    }
}

void Uebernehmen(tGelesenesProjekt& g) {
    ProjektSchliessenOhneFrage();
    for (auto* b : g.Gebaeude) ProjektGebaeude().Insert(b);
    g.Gebaeude.clear();
    AlleVarianten().Liste = std::move(g.Varianten.Liste);
    AlleVarianten().Aktuelle = g.Varianten.Aktuelle;
    AlleVarianten().Anzeigeart = g.Varianten.Anzeigeart;
    AlleVarianten().WeitereSichtbare = g.Varianten.WeitereSichtbare;
    gProjekt = std::move(g.Projekt);
    for (auto it = gProjekt->Bewahrt.begin(); it != gProjekt->Bewahrt.end();) {
        const tProjektbildArt* codec = ProjektbildArt(it->first);
        if (!codec || !codec->Uebernehmen) {
            ++it;
            continue;
        }
        codec->Uebernehmen(it->second);
        it = gProjekt->Bewahrt.erase(it);
    }
    AlleWohneinheiten() = std::move(g.Wohneinheiten);
    // The unique ids of new objects continue above the file's.
    while (EIDZaehler() + 1 < gProjekt->NaechsteID) {
        tEID e;
        NeueEID(e);
    }
    LaengeneinheitSetzen(gProjekt->Einstellungen().Einheit);
    // The plan takes the read state without moving the view.
    ZustandAnwenden(*gProjekt, true);
    EigeneObjekteAnmelden(g.MakroChunks);
    SammleExistierendeGeschosse();
    // The elements of the project-wide collections, with the project's scale and state in place.
    g.ElementbilderUebernehmen(nullptr);
    // Facades are not stored: they are traced from the loaded walls.
    AlleFassadenSuchen();
    gProjekt->Bearbeitet = false;
}

}  // namespace projektlesen_intern

namespace projektlesen_intern {
tAltesProjektLeser gAltesProjektLeser = nullptr;
}  // namespace projektlesen_intern

void AltesProjektLeserSetzen(tAltesProjektLeser leser) { projektlesen_intern::gAltesProjektLeser = leser; }

namespace projektlesen_intern {

// A project read whole becomes the open one; its presets go back to their owners and the macros
// hear of the load, and read their chunks, once it is open.
void GelesenesOeffnen(tGelesenesProjekt& g, const char* bezeichnung) {
    Uebernehmen(g);
    if (tKVPProjekt* p = AktuellesProjekt(); p && ProjektFenster().VorgabeGelesen)
        for (int32_t i = 0; i < kVorgabenEintraege; ++i)
            if (kVorgabenIDs[i] && !p->Vorgaben[static_cast<size_t>(i)].empty())
                ProjektFenster().VorgabeGelesen(kVorgabenIDs[i], p->Vorgaben[static_cast<size_t>(i)]);
    std::vector<int32_t> indexe(static_cast<size_t>(GebaeudeAnzahl()));
    for (size_t i = 0; i < indexe.size(); ++i) indexe[i] = static_cast<int32_t>(i);
    MakroLadenMelden(bezeichnung, false, indexe, g.MakroChunks, true);
}

}  // namespace projektlesen_intern

bool ProjektdateiOeffnen(const char* dateiname) {
    if (ProjektdateiBeschaeftigt) return false;
    if (projektlesen_intern::gAltesProjektLeser) {
        bool erkannt = false;
        ProjektdateiBeschaeftigt = true;
        const bool ok = projektlesen_intern::gAltesProjektLeser(dateiname, erkannt);
        ProjektdateiBeschaeftigt = false;
        if (erkannt) {
            if (!ok) NeuesProjekt();   // a damaged older file leaves an empty project
            return ok;
        }
    }
    ProjektdateiBeschaeftigt = true;
    std::unique_ptr<tGelesenesProjekt> g;
    // Block files of the earlier generation start with their own magic; every other file is
    // read as a current project file, which reports an identifier it does not accept.
    const bool projektdatei = IstProjektdatei(dateiname);
    const bool zwischenformat = !projektdatei && ZwischenformatErkennen(dateiname);
    if (zwischenformat) {
        g = ZwischenformatLesen(dateiname);
    } else if (!projektdatei && projektlesen_intern::IstBlockdatei(dateiname)) {
        g = BlockdateiLesen(dateiname, false);
    } else {
        g = ProjektdateiLesen(dateiname);
    }
    ProjektdateiBeschaeftigt = false;
    if (!g) {
        // An intermediate file that cannot be read leaves a new project behind, and says so.
        if (zwischenformat) {
            const int32_t id = VorgemerkteFehlerID();
            const std::string text = VorgemerkterFehlerText();
            NeuesProjekt();
            FehlermeldungVormerkenText(id, text);
        }
        return false;
    }
    projektlesen_intern::GelesenesOeffnen(*g, dateiname);
    return true;
}

bool ProjektAusDateiOeffnen(tVirtuelleDatei& datei) {
    if (ProjektdateiBeschaeftigt) return false;
    ProjektdateiBeschaeftigt = true;
    std::unique_ptr<tGelesenesProjekt> g = ProjektdateiLesen(datei);
    ProjektdateiBeschaeftigt = false;
    if (!g) return false;
    projektlesen_intern::GelesenesOeffnen(*g, datei.Bezeichnung());
    return true;
}

void ProjektSchliessenOhneFrage() {
    // Undo steps refer to the project's buildings and own storeys taken out of them.
    if (tUndoschritte* schritte = DieUndoschritte()) schritte->Loeschen();
    AlleFassadenVergessen();
    projektlesen_intern::gProjekt.reset();
    ProjektLeeren();
    AlleWohneinheiten().AllesLoeschen();
    ProjektbildArtenLeeren();
    ProjektMitEigenenObjekten = false;
}

bool NeuesProjekt() {
    BauteiltypenAnmelden();
    MassstabBalkenAnmelden();
    ProjektSchliessenOhneFrage();
    auto p = std::make_unique<tKVPProjekt>();
    projektlesen_intern::ProjektVorgaben(*p);
    tProjektEinstellungen e = VorgabeEinstellungen();
    float b = 0, h = 0;
    if (Papiergroesse(e.Papierformat, b, h)) {
        e.Papierbreite = b;
        e.Papierhoehe = h;
    }
    p->EinstellungenSetzen(e);
    LaengeneinheitSetzen(e.Einheit);
    // The sheet is centred on the origin, the reference point sits just inside its corner.
    ZustandAnwenden(*p, false);
    BezugspunktImPlanbereich(*p);
    tovpGebaeude* geb = NeuesGebaeudeIntern(NummerierterGebaeudename(1).c_str());
    if (!geb->ErstesGeschoss(3, GeschossartVorgabe(3))) {
        ProjektLeeren();
        return false;
    }
    projektlesen_intern::gProjekt = std::move(p);
    return true;
}
