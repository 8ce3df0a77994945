// The settings groups that govern editing: snapping and selection, measuring, inserting
// objects, multiple copies, components in design mode and the miscellaneous switches written
// one at a time.
#pragma once
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>

// ---- snapping ("Fang") and selection ("Selektieren") --------------------------------------------------------------
struct tFangeinstellungen {
    bool Hilfslinien = true, HilfslinienSchnitte = true, Wandachsen = true, WandachsenSchnitte = true,
         Wandflaechen = true, WandflaechenSchnitte = true, Platten = true, PlattenSchnitte = true;
    bool Stuetzen = false, Schornsteine = false, Gelaender = false, Bemassungen = false, Gelaende = false,
         Elemente2D = false;
    bool Folien = true;
    bool Daecher = false, Einrichtung = false;
    bool VirtuelleWaende = true, VirtuelleWaendeSchnitte = true;
    int16_t Punkte = 10;
    bool FangenAn = true, FangenImDesignmodus = false;
    int16_t PunkteImDesignmodus = 20;
    float WinkelImDesignmodus = 0.7853982f;
    bool Design[8] = {true, true, true, true, true, true, true, true};
    bool NurImGleichenGeschoss = true;
    int16_t SymbolLaenge = 10, SymbolDicke = 5;
    COLORREF SymbolFarbe = RGB(0, 255, 0);
};
constexpr int32_t kSelektionseintraege = 61;
struct tSelektionseinstellungen {
    bool Tabelle[kSelektionseintraege];
    bool NichtselektierbareAnmerken = true, NurImRahmen = false, PolygonalMitRichtung = true,
         EinrichtungVerschiebbar = true, EinrichtungEditierbar = true;
    COLORREF Selektionsfarbe = RGB(255, 0, 0);
    tSelektionseinstellungen() { std::fill(Tabelle, Tabelle + kSelektionseintraege, true); }
};
tFangeinstellungen& Fangeinstellungen();
tFangeinstellungen& FangeinstellungenImGebrauch();
tSelektionseinstellungen& Selektionseinstellungen();
// The key of an entry of the selection table; nil for entries that are not stored.
const char* SelektionsSchluessel(int32_t index);
// Snapping, then the selection group; the snapping record read becomes the one in use.
void FangLesen();
// Snapping (with the snap point count in use) and the selection flags and colour.
void FangSchreiben();
void SelektionLesen();
// Only the table and the note switch.
void SelektionstabelleSchreiben();

// ---- miscellaneous switches ("Diverses"), each written on its own --------------------------------------------------
struct tDiverseSchalter {
    bool ProjektNameBeiNeu = false, GebaeudeSichtbarkeiten = false, GeschosseSichtbarkeiten = false,
         FadenkreuzStattFangsymbol = false, ObjekteSnappenBeiBewegung = false, StandardFilesEntschluesseln = false;
};
tDiverseSchalter& DiverseSchalter();
// Also the cross-hair's colour and size, which share the values in use with the snap symbol.
void DiverseSchalterLesen();
// Writes one switch (by its key) or one of the cross-hair values.
bool DiversenSchalterSchreiben(const char* schluessel);

// ---- measuring, inserting objects -----------------------------------------------------------------------------
void MessenLesen(uint8_t& nachkommastellen);
void MessenSchreiben(uint8_t nachkommastellen);

struct tObjekteEinfuegen {
    std::string Objektname;
    float Abstand = 1.0f, Proportion = 0.5f;
};
tObjekteEinfuegen& ObjekteEinfuegenImGebrauch();
void ObjekteEinfuegenLesen(tObjekteEinfuegen& o);
void ObjekteEinfuegenSchreiben(const tObjekteEinfuegen& o);   // distance and proportion also in use

// ---- multiple copies -----------------------------------------------------------------------------------------
struct tMultiKopie {
    int32_t nKopien = 1;
    float Abstand = 1.0f, AbstandErhoehen = 0;
    int32_t Richtung = 0;
    float PhiRichtung = 0, PhiRot = 0;
    bool FTWLNachRechts = true, FTWLLichtesMass = false, RichtungRelativ = false;
    float VersatzZ = 0;
};
// "MultiKopie Konstruktion" (with the opening flags) or "MultiKopie Design" (without).
void MKParamsLesen(bool konstruktion, tMultiKopie& m);
void MKParamsSchreiben(bool konstruktion, const tMultiKopie& m);
tMultiKopie& MultiKopie(bool konstruktion);

// ---- components in design mode -------------------------------------------------------------------------------
constexpr int32_t kDesignBauteile = 17;
struct tDesignBauteile {
    bool FTWLmarkierung = true, FTWLautoDetect = true, FTWLDragbar = true;
    bool Editierbar[kDesignBauteile], Verschiebbar[kDesignBauteile];
    tDesignBauteile() {
        std::fill(Editierbar, Editierbar + kDesignBauteile, true);
        std::fill(Verschiebbar, Verschiebbar + kDesignBauteile, true);
    }
};
tDesignBauteile& DesignBauteile();
// Kinds 12 to 16 have no keys and keep their values.
void DesignBauteileLesen();
void DesignBauteileSchreiben();
