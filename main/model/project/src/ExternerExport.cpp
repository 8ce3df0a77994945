// Plans exported through the outside export library: the library's binding and format list, the
// storey-by-storey export as sheets, and the adaptors for sections and 3D views.
#include "ExternerExport.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "Projekt.h"
#include "Texte.h"

namespace externerexport_intern {

tExportBibliothek gBibliothek;
bool gGebunden = false;
bool gGeladen = false;
int32_t gAnzahl = 0;
const ExportFormatInfo* gFormate = nullptr;
tExportZielWahl gZielWahl = nullptr;

template <class Fn> Fn Aufloesen(HMODULE m, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(m, name)));
}

// From the program folder only: a library of that name elsewhere on the search path is not taken.
void Binden() {
    if (gGebunden) return;
    gGebunden = true;
    HMODULE m = LoadLibraryA(ProgrammordnerDatei("ovFolie.dll").c_str());
    if (!m) return;
    tExportBibliothek b{Aufloesen<PFN_ExportGetInfos>(m, "ExportGetInfos"), Aufloesen<PFN_ExportStart>(m, "ExportStart"),
                        Aufloesen<PFN_ExportEnde>(m, "ExportEnde")};
    if (b.GetInfos && b.Start && b.Ende) gBibliothek = b;
}

// Calls ExportEnde once when it goes out of scope, whatever path the export took.
struct tEnde {
    bool offen = true;
    ~tEnde() {
        if (offen && gBibliothek.Ende) gBibliothek.Ende();
    }
};

}  // namespace externerexport_intern

void ExportBibliothekSetzen(const tExportBibliothek& b) {
    namespace ee = externerexport_intern;
    ee::gBibliothek = b;
    ee::gGebunden = b.GetInfos != nullptr;   // an empty one: the program folder's library again
    ee::gGeladen = false;
    ee::gAnzahl = 0;
    ee::gFormate = nullptr;
}

bool ExportFormateLaden() {
    namespace ee = externerexport_intern;
    if (!ee::gGeladen) {
        ee::gGeladen = true;
        ee::Binden();
        int32_t n = 0;
        ExportFormatInfo* f = nullptr;
        if (ee::gBibliothek.GetInfos && ee::gBibliothek.GetInfos(&n, &f) && n > 0 && f) {
            ee::gAnzahl = n;
            ee::gFormate = f;
        }
    }
    return ee::gAnzahl > 0;
}

int32_t ExportFormatAnzahl() {
    ExportFormateLaden();
    return externerexport_intern::gAnzahl;
}

bool ExportFormatInfoHolen(int32_t index, ExportFormatInfo& ziel) {
    if (!ExportFormateLaden() || index < 0 || index >= externerexport_intern::gAnzahl) return false;
    ziel = externerexport_intern::gFormate[index];
    return true;
}

uint8_t ExportModusBestimmen(const ExportFunktionen& t) {
    if (t.WandB || t.WandA) return 3;
    if (t.Linie3D) return 2;
    if (t.Linie || t.Text || t.Masslinie) return 1;
    return 0;
}

void ExportZielWahlSetzen(tExportZielWahl wahl) { externerexport_intern::gZielWahl = wahl; }

float PlanMassstab() {
    const tKVPProjekt* p = AktuellesProjekt();
    if (!p) return 10;
    const tProjektEinstellungen e = p->Einstellungen();
    switch (e.Massstab) {
        case 0: return 20;
        case 1: return 50;
        case 2: return 100;
        default: return e.MassstabFrei;
    }
}

// ---- the export of a plan ------------------------------------------------------------------------------

tExternerExport::tExternerExport(int32_t format, const char* vorschlag, void* sichtbarkeit)
    : Formatindex(format), Sichtbarkeit(sichtbarkeit) {
    if (!ExportFormatInfoHolen(format, Format) || !externerexport_intern::gZielWahl) throw tStillerAbbruch{};
    Dateiname = externerexport_intern::gZielWahl(Format, vorschlag);
    if (Dateiname.empty()) throw tStillerAbbruch{};
}

bool tExternerExport::Exportieren() {
    namespace ee = externerexport_intern;
    if (!ee::gBibliothek.Start ||
        !ee::gBibliothek.Start(Formatindex, Dateiname.c_str(), -100.0f, 100.0f, -100.0f, 100.0f, &Tabelle) || !Tabelle)
        return false;
    ee::tEnde ende;
    Modus = ExportModusBestimmen(*Tabelle);
    // With sheets every storey goes out; without, only what the view shows, as sections.
    NurSichtbare = !Tabelle->BlattBeginn;
    if (Modus == 0) return false;
    if (!Tabelle->BlattBeginn) return ExportiereSchnitte();
    const bool ok = ExportiereAlleGebaeude();
    ExportiereSchnitte();
    return ok;
}

bool tExternerExport::ExportiereAlleGebaeude() {
    bool ok = true;
    for (tovpGebaeude* b : AlleGebaeudeListe()) ok = ExportiereGebaeude(b) && ok;
    return ok;
}

bool tExternerExport::ExportiereGebaeude(tovpGebaeude* b) {
    bool ok = true;
    for (int32_t i = 0; i < b->Count(); ++i)
        if (!NurSichtbare || b->Geschoss(i)->WirdDargestellt(Sichtbarkeit)) ok = ExportiereGeschoss(b->Geschoss(i), nullptr) && ok;
    return ok;
}

bool tExternerExport::ExportiereGeschoss(tkvEinGeschoss* g, const char* gebaeudename) {
    if (Tabelle->BlattBeginn) {
        const float h0 = g->dasNiveau(0), h1 = g->dasNiveau(1), h3 = g->dasNiveau(3), h4 = g->dasNiveau(4);
        char name2[523];
        const char* geb = gebaeudename ? gebaeudename : (g->dasGebaeude ? g->dasGebaeude->derName : nullptr);
        std::snprintf(name2, sizeof name2, "%s", geb ? geb : "");
        if (AlleVarianten().Aktuelle && g->dasGebaeude && g->dasGebaeude->meineVariante) {
            const auto* v = static_cast<const tkvEineVariante*>(g->dasGebaeude->meineVariante);
            const std::string mit = std::string(name2) + ", " + StrOderLeer(v->Variantenname);
            std::snprintf(name2, sizeof name2, "%s", mit.c_str());
        }
        Tabelle->BlattBeginn(g->dieBezeichnung, name2, h0, h3 - h1, h4 - h3, h1 - h0);
    }
    // Dimensions, texts, helper lines and the walls' plan lines join the sheet as their
    // elements come to export themselves; a storey's sheet is framed either way.
    if (Tabelle->BlattEnde) Tabelle->BlattEnde();
    return true;
}

// No section of this program exports itself yet: nothing to add.
bool tExternerExport::ExportiereSchnitte() { return true; }

bool PlanMitBibliothekExportieren(int32_t format, void* sichtbarkeit, const char* vorschlag) {
    try {
        tExternerExport e(format, vorschlag, sichtbarkeit);
        return e.Exportieren();
    } catch (...) {
        return false;
    }
}

// ---- adaptors -----------------------------------------------------------------------------------------

tExternesExportInterface::tExternesExportInterface(const ExportFormatInfo& format, const ExportFunktionen* tabelle,
                                                   float massstab)
    : Format(format), Tabelle(tabelle), Massstab(massstab) {}

void tExternesExportInterface::ExpTextHeader(const tV2& anker, const char* schrift, float hoehe, float breite,
                                             float winkel, int32_t wert, int32_t zeilen) {
    Anker = anker;
    Hoehe = hoehe * Massstab;
    Breite = breite * Massstab;
    Winkel = winkel;
    Schrift = StrOderLeer(schrift);
    Wert = wert;
    Zeilen = zeilen;
}

void tExternesExportInterface::ExpTextzeile(const char* zeile, const char*) {
    if (Tabelle && Tabelle->Text) Tabelle->Text(zeile, Hoehe, Anker.x, Anker.y, Winkel, 1, 1);
}

void tExternesExportInterface::ExpMass(const tV2* p, const tV2& textAnker, const char* text, int32_t, int32_t,
                                       const char*, float hoehe, int32_t, int32_t) {
    if (!p || !Tabelle) return;
    if (Tabelle->Masslinie) Tabelle->Masslinie(p[2].x, p[2].y, p[3].x, p[3].y, 1, 1);
    if (Tabelle->Text && text && *text)
        Tabelle->Text(text, hoehe * Massstab, textAnker.x, textAnker.y, std::atan2(p[3].y - p[2].y, p[3].x - p[2].x), 1, 1);
}

void tExternesExportInterface::ExpWinkelMass(const tV2* p, const tV2& textAnker, const char* text, int32_t a,
                                             int32_t b, const char* schrift, float hoehe, int32_t c, int32_t d, float) {
    ExpMass(p, textAnker, text, a, b, schrift, hoehe, c, d);
}

void tExternesExportInterface::ExpLinie2D(const tV2& a, const tV2& b) {
    if (Tabelle && Tabelle->Linie) Tabelle->Linie(a.x, a.y, b.x, b.y, 1, 1);
}

void tExternesExportInterface::ExpPolyLinie2D(const tV2* punkte, int32_t n) { tExportInterface::ExpPolyLinie2D(punkte, n); }

void tExternesExportInterface::ExpPolygon2D(const tV2* punkte, int32_t letzter, bool) {
    if (!punkte || letzter < 0 || !Tabelle || !Tabelle->Polygon) return;
    std::vector<ExportPunkt> p(static_cast<size_t>(letzter) + 1);
    for (size_t i = 0; i < p.size(); ++i) p[i] = {punkte[i].x, punkte[i].y};
    Tabelle->Polygon(letzter + 1, p.data(), 1, 1);
}

void tExportInterface3DX::ExpLinie2D(const tV2& a, const tV2& b) {
    if (Tabelle && Tabelle->Linie) Tabelle->Linie(a.x, a.y, b.x, b.y, 0, 0);
}

void tExportInterface3DX::ExpPolygon2D(const tV2* punkte, int32_t letzter, bool) {
    if (!punkte || letzter < 0 || !Tabelle) return;
    if (Tabelle->Polygon) {
        std::vector<ExportPunkt> p(static_cast<size_t>(letzter) + 1);
        for (size_t i = 0; i < p.size(); ++i) p[i] = {punkte[i].x, punkte[i].y};
        Tabelle->Polygon(letzter + 1, p.data(), 0, 0);
        return;
    }
    ExpPolyLinie2D(punkte, letzter);
    ExpLinie2D(punkte[letzter], punkte[0]);
}
