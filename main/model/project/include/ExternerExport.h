// Plans exported through the outside export library: its formats, the export of the storeys of
// all buildings as sheets, and the adaptors that turn the drawing sink's calls into calls of the
// library's table.
#pragma once
#include <string>

#include "ExportInterface.h"
#include "Geschoss.h"
#include "OvFolie.h"

// The library, loaded from the program folder; bound whole or not at all.
struct tExportBibliothek {
    PFN_ExportGetInfos GetInfos = nullptr;
    PFN_ExportStart Start = nullptr;
    PFN_ExportEnde Ende = nullptr;
};
// Replaces the library (all nil: the program folder's again) and forgets the format list.
void ExportBibliothekSetzen(const tExportBibliothek& b);
// The format list, fetched once per run. False when the library offers none.
bool ExportFormateLaden();
int32_t ExportFormatAnzahl();
bool ExportFormatInfoHolen(int32_t index, ExportFormatInfo& ziel);
// 3 wall and opening solids, 2 3D lines, 1 plan lines, 0 nothing this program can deliver.
uint8_t ExportModusBestimmen(const ExportFunktionen& t);

// Chooses the target of an export: the file dialog with the format's filter and extension, or the
// folder chooser for folder formats. Empty when cancelled. The main window installs it.
using tExportZielWahl = std::string (*)(const ExportFormatInfo& format, const char* vorschlag);
void ExportZielWahlSetzen(tExportZielWahl wahl);

class tExternerExport : public TBPObject {
public:
    // Fails (throws tStillerAbbruch) without format info or target.
    tExternerExport(int32_t format, const char* vorschlag, void* sichtbarkeit);
    ExportFormatInfo Format{};
    ExportFunktionen* Tabelle = nullptr;
    std::string Dateiname;
    int32_t Formatindex = 0;
    uint8_t Modus = 0;
    void* Sichtbarkeit = nullptr;
    bool NurSichtbare = true;

    virtual bool Exportieren();
    virtual bool ExportiereAlleGebaeude();
    virtual bool ExportiereGebaeude(tovpGebaeude* b);
    virtual bool ExportiereGeschoss(tkvEinGeschoss* g, const char* gebaeudename);
    virtual bool ExportiereSchnitte();
};

// Sections through the library: lines, polygons, texts and dimensions with their flags 1, 1;
// text sizes in plan scale.
class tExternesExportInterface : public tExportInterface0 {
public:
    tExternesExportInterface(const ExportFormatInfo& format, const ExportFunktionen* tabelle, float massstab);
    ExportFormatInfo Format{};
    const ExportFunktionen* Tabelle = nullptr;
    float Massstab = 10;
    tV2 Anker;
    float Hoehe = 0, Breite = 0, Winkel = 0;
    std::string Schrift;
    int32_t Wert = 0, Zeilen = 0;

    void ExpTextHeader(const tV2& anker, const char* schrift, float hoehe, float breite, float winkel, int32_t wert,
                       int32_t zeilen) override;
    void ExpTextzeile(const char* zeile, const char* format) override;
    void ExpMass(const tV2* p, const tV2& textAnker, const char* text, int32_t, int32_t, const char*, float hoehe,
                 int32_t, int32_t) override;
    void ExpWinkelMass(const tV2* p, const tV2& textAnker, const char* text, int32_t, int32_t, const char*, float hoehe,
                       int32_t, int32_t, float) override;
    void ExpLinie2D(const tV2& a, const tV2& b) override;
    void ExpPolyLinie2D(const tV2* punkte, int32_t n) override;
    void ExpPolygon2D(const tV2* punkte, int32_t letzter, bool gefuellt) override;
};

// A 3D view's vector drawing through the library: lines, and polygons (as lines without a
// polygon entry), with flags 0, 0.
class tExportInterface3DX : public tExportInterface0 {
public:
    explicit tExportInterface3DX(const ExportFunktionen* tabelle) : Tabelle(tabelle) {}
    const ExportFunktionen* Tabelle = nullptr;
    void ExpLinie2D(const tV2& a, const tV2& b) override;
    void ExpPolygon2D(const tV2* punkte, int32_t letzter, bool gefuellt) override;
};

// The plan window's export with a library format (index in the library's list); false for every
// failure, with nothing written.
bool PlanMitBibliothekExportieren(int32_t format, void* sichtbarkeit, const char* vorschlag);
// The plan scale of the open project (20, 50, 100 or its own value; 10 without a project).
float PlanMassstab();
