// The base class of every model element that can be drawn in a plan, picked, selected,
// deleted, moved, copied to the clipboard and shown in 3D. Its virtual operations are the
// protocol through which tools, views, collections, dialogs and the undo system treat any
// element alike; most answer a neutral default that the element kinds override.
//
// The base behaviour lives in three units: Selektierbares.cpp (identity, selection, hit tests,
// visibility, events, labels), ElementUndo.cpp (undo steps, deletion, moves and transforms) and
// ElementClipboard.cpp / Element3D.cpp (clipboard and copies; 3D interaction, tooltips,
// textures and materials).
#pragma once
#include <cstdint>

#include "Material.h"
#include "Modellhilfen.h"
#include "Speicherabbild.h"
#include "Vektoren.h"

class tkvEinGeschoss;
class tovpGebaeude;
class tUndoObjekt;
struct tExtDC;
class tVerschiebeManager;

// What a view tells the element about itself: the storey it shows and its storey filter.
struct tAnsichtsKontext {
    tkvEinGeschoss* Geschoss = nullptr;
    const void* Geschossfilter = nullptr;
};

// A selection polygon in plan coordinates (closed; the last point is not repeated).
struct tAuswahlPolygon {
    const tV2* Punkte = nullptr;
    int32_t Anzahl = 0;
};

// A plan view: its mapping from plan to screen and its device context (an HDC).
class tPlanAnsicht {
public:
    virtual ~tPlanAnsicht() = default;
    virtual void WeltZuBild(const tV2& p, int32_t& x, int32_t& y) = 0;
    virtual void* Geraetekontext() = 0;
};

// The 2D export interface (DXF and others) as elements and collections call it.
class tExport2D {
public:
    virtual ~tExport2D() = default;
    virtual void ExpFolie(const char* folie) = 0;
    virtual void ExpSchraffur2D(const tV2* punkte, int32_t letzterIndex) = 0;
    // The pen number of a line width, and colour (three floats 0..1), pen and line style of
    // what follows; calls as the project's export sink takes them.
    virtual int32_t GetStiftNr(float breite) = 0;
    virtual void ExpFarbeStiftStil(const float* farbe, int32_t stift, int32_t stil) = 0;
    virtual void ExpLinie2D(const tV2& von, const tV2& bis) = 0;
    virtual void ExpFarbe(const float* farbe) = 0;
    virtual void ExpLinienStil(int32_t stil) = 0;
    virtual void ExpPolygon2D(const tV2* punkte, int32_t letzterIndex, bool gefuellt) = 0;
};

// A 3D object's own answers to the engine's questions.
class t3DObjektAbfrage {
public:
    virtual ~t3DObjektAbfrage() = default;
    virtual bool Anzuzeigen(int32_t x) = 0;
    virtual bool SollBBoxEintragen() = 0;
};

// Design-mode marker and mover of an element in the 3D view (made by the 3D view's registry).
class tDModeMarker : public TBPObject {
public:
    virtual bool Selektiert() = 0;
    virtual void EvtlInWeltEinfuegen(bool erneuern) = 0;
    virtual void AusWeltEntfernen() = 0;
};
class tDModeVerschieber : public TBPObject {
public:
    virtual bool StarteVerschieben(void* a, void* e, void* b, void* c, void* d) = 0;
    virtual void Verschieben(void* a, void* c, void* b) = 0;
    virtual void BeendeVerschieben(void* a, void* d, void* b, void* c) = 0;
};
class tAlleDModeMarker {
public:
    virtual ~tAlleDModeMarker() = default;
    virtual tDModeMarker* ErzeugeMarkerFuerSelektierbares(tkvSelektierbares* element) = 0;
    virtual void LoescheMarker(tDModeMarker*& marker) = 0;
    virtual bool MarkerSelektieren(tDModeMarker* marker, bool an) = 0;
    virtual tDModeVerschieber* ErzeugeVerschieberFuerSelektierbares(tkvSelektierbares* element) = 0;
};
void DModeMarkerRegistrySetzen(tAlleDModeMarker* registry);
tAlleDModeMarker* DModeMarkerRegistry();

// The setting "Designmodus: an Konstruktionsobjekten" (on by default).
extern bool DesignmodusAnKonstruktionsobjekten;
// The mark size in pixels around an element's screen rectangle.
extern int32_t Markierungsgroesse;

class tkvSelektierbares : public tbpNumerierObjektMitMaterial {
public:
    tkvSelektierbares(int32_t typInfo, uint32_t flags, tkvEinGeschoss* geschoss, tMaterialListe* liste,
                      int32_t materialdaten, const tEID* vorgabe = nullptr);
    ~tkvSelektierbares() override;

    uint32_t Zustandsbits = 0;
    tV2 dieEcken[4];
    tkvEinGeschoss* dieGeschossVar = nullptr;
    bool tmpDeaktiviert = false;
    tUndoObjekt* dasAktuelleUObj = nullptr;
    bool wirdGeloescht = false;
    int32_t PickTeil = 0, PickIndex = 0;
    char* der3DTooltip = nullptr;
    int32_t der3DCursor = 0;
    bool alsQuelleMarkiert = false;
    bool alsZielMarkiert = false;
    tDModeMarker* derDModeMarker = nullptr;
    tDModeVerschieber* derDModeVerschieber = nullptr;
    char* derPositionstext = nullptr;
    int32_t derBauteiltyp = 0;
    bool BauteiltypAngewandt = false;
    tkvSelektierbares* meinParent = nullptr;

    // Overrides of the ancestors.
    void EventAusloesen(int32_t bits, bool sofort) override;
    tkvEinGeschoss* Materialgeschoss() override;
    int32_t praeUndoResID() override;

    // New virtual operations, in their slot order.
    virtual tkvEinGeschoss* dasGeschoss();  // 1
    virtual tovpGebaeude* dasGebaeude();  // 2
    virtual bool Loeschbar();  // 3
    virtual bool LoeschbarIn(tkvEinGeschoss* geschoss);  // 4
    virtual bool LaesstSichLoeschen();  // 5
    virtual bool AllgemeinLoeschen(bool& flag);  // 6
    virtual bool AllgemeinLoeschenInternEX(bool& flag);  // 7
    virtual bool AllgemeinLoeschenIntern(bool& flag) = 0;  // 8
    virtual bool KopiereInClipboard();  // 9
    virtual bool KannClipboard();  // 10
    virtual bool inSpeicherSchreibenMitOffset(const tV2& offset, tSpeicherCursor& cursor);  // 11
    virtual tkvSelektierbares* AusSpeicherLadenClipboard(tSpeicherCursor& cursor, tkvEinGeschoss* geschoss, const tV2& einfuegepunkt, int32_t art);  // 12
    virtual bool SollKopiertWerden();  // 13
    virtual bool EinfuegenNachCtrlV(const tV2& einfuegepunkt);  // 14
    virtual bool kannSelektiertSein(const tAnsichtsKontext* kontext);  // 15
    virtual bool AllgemeinLoeschenEX(int32_t x, bool& flag);  // 16
    virtual bool kannSelektiertSeinEX(int32_t x, const tAnsichtsKontext* kontext);  // 17
    virtual void* Markierungsstift();  // 18
    virtual void* MarkierungsBrush();  // 19
    virtual uint32_t Markierungsfarbe();  // 20
    virtual bool istSelektiert();  // 21
    virtual bool FuerMalenSelektiert();  // 22
    virtual bool KannAlsQuelleDienen();  // 23
    virtual void alsZielSelektieren(bool an, bool neuZeichnen);  // 24
    virtual void alsQuelleSelektieren(bool an, bool neuZeichnen);  // 25
    virtual bool istInnerhalb(const tV2& punkt);  // 26
    virtual bool istInnerhalbEX(const tV2& punkt);  // 27
    virtual bool WirklichInnerhalb(const tV2& punkt);  // 28
    virtual bool anKlickOrt(const tAnsichtsKontext* kontext, const tV2& punkt, float toleranz);  // 29
    virtual bool istInnerhalb2(const tAnsichtsKontext* kontext, const tV2& punkt, float toleranz);  // 30
    virtual bool imRahmen(const tAnsichtsKontext* kontext, const tRechteckS& rahmen, bool vollstaendig, int32_t x);  // 31
    virtual bool HoleEsFuerPolytest(const tV2*& punkte, int32_t& anzahl);  // 32
    virtual bool imPolygon(const tAnsichtsKontext* kontext, const tAuswahlPolygon& polygon, bool vollstaendig, int32_t x);  // 33
    virtual bool AkutVerschiebbar(tVerschiebeManager* manager);  // 34
    virtual bool AuchTeilweiseImRahmen();  // 35
    virtual bool WerdeGeloeschtMit(tkvSelektierbares* objekt);  // 36
    virtual bool PotentiellDurchAndereGeloescht();  // 37
    virtual bool MultiLoeschbar(int32_t x);  // 38
    virtual void EsWurdeUntersuchtan(const tAnsichtsKontext* kontext, const tV2& punkt, float toleranz);  // 39
    virtual void Selektiere(bool an, int32_t x);  // 40
    virtual void SelektiereEX(bool an, int32_t x, bool neuZeichnen);  // 41
    virtual void SelektierePerPicker(bool an, int32_t x, bool neuZeichnen);  // 42
    virtual bool DurchPickenUnveraendert();  // 43
    virtual void MaleInDC(tExtDC* dc, void* ansicht, int32_t modus);  // 44
    virtual void MaleInDCEX(tExtDC* dc, void* ansicht, int32_t modus);  // 45
    virtual void MaleInDC2(tExtDC* dc, void* ansicht, int32_t modus);  // 46
    virtual void MalePerWINWIRE(tExtDC* dc, void* ansicht, int32_t modus);  // 47
    virtual void MaleVerschoben(tExtDC* dc, void* ansicht, const tV2& verschiebung);  // 48
    virtual void MaleRotiert(tExtDC* dc, void* ansicht, const tV2& zentrum, float winkel);  // 49
    virtual void MaleRotiertEx(tExtDC* dc, void* ansicht, const tV2& zentrum, float winkel, int32_t x);  // 50
    virtual void MaleRahmen(tPlanAnsicht* ansicht, const tRechteckS* rahmen);  // 51
    virtual bool HoleEcken(tV2* ecken, const void* ansicht);  // 52
    virtual float pickFlaeche();  // 53
    virtual void evtlInListeEintragen(TCollection* liste);  // 54
    virtual void Eigenschaften2DHolen(void* eigenschaften);  // 55
    virtual void Eigenschaften2DSetzen(const void* eigenschaften);  // 56
    virtual void Eigenschaften2DSetzenEX(const void* eigenschaften, int32_t x);  // 57
    virtual float dasUntereNiveau();  // 58
    virtual float dasObereNiveau();  // 59
    virtual float dieRaumhoehe();  // 60
    virtual bool Sichtbar(const tAnsichtsKontext* kontext);  // 61
    virtual bool SichtbarEX(int32_t x, const tAnsichtsKontext* kontext);  // 62
    virtual bool istHilfslinie();  // 63
    virtual bool istFolie();  // 64
    virtual bool istEinGEbaeude();  // 65
    virtual void Seitenteile(void* a, void* b);  // 66
    virtual void Lochausschneiden(void* a, void* b);  // 67
    virtual bool UeberlappendeLoecherTesten(void* a, void* b);  // 68
    virtual int32_t MachtNLoecher(int32_t x);  // 69
    virtual void StichEintragen(void* a, void* b);  // 70
    virtual float LochLambda(int32_t x);  // 71
    virtual void InMobiliarlisteEintragen(TCollection* liste);  // 72
    virtual void in3DHochziehen(void* a, void* b);  // 73
    virtual void Durchzaehlen(void* a, void* b);  // 74
    virtual void MaterialEintragen(void* a, void* b);  // 75
    virtual void TexturErsetzen(void* a, void* b);  // 76
    virtual void TexturErsetzenEX(void* a, void* b, void* c);  // 77
    virtual void MaterialErsetzen(const matTyp& material, void* a);  // 78
    virtual tkvSelektierbares* KopieVonElement(void* x);  // 79
    virtual tkvSelektierbares* KopieVonElementEX(void* x);  // 80
    virtual tMaterialListe* NeueMaterialiste();  // 81
    virtual bool TexturPerDragNDropErsetzt(void* a, void* b, bool& flag1, bool& flag2, void* objekt, void* textur);  // 82
    virtual bool TexturPerDragNDropErsetztEX(void* a, void* b, int32_t x, int32_t y, bool& flag1, bool& flag2, void* objekt, void* textur);  // 83
    virtual bool TexturWurdeVeraendert(void* a, void* b);  // 84
    virtual bool GetTexturPropsEx(void* a, void* b);  // 85
    virtual bool GetTexturProps(void* a);  // 86
    virtual void TexturWurdeErsetzt(void* a);  // 87
    virtual void WurdeAnimiert(int32_t x);  // 88
    virtual tMaterialListe* MLFuerObjektInstanz(void* instanz);  // 89
    virtual bool AuchOhneMLMaterialErsetzen(void* instanz, int32_t a, bool& flag, void* b, void* c);  // 90
    virtual bool MaterialPerDragNDropErsetzt(void* instanz, int32_t index, const matTyp& aktuell, bool& geaendert, const tPickInformation* pick, matTyp& neu);  // 91
    virtual bool KannMaterialPerDragNDropErsetzten(void* instanz, int32_t x);  // 92
    virtual bool WuerdeAnDachGeclippt();  // 93
    virtual bool Exportiere3DLoecher(void* a);  // 94
    virtual bool InRaum(void* raum);  // 95
    virtual bool DBLCLKbar();  // 96
    virtual bool _DBLCLK();  // 97
    virtual bool DBLCLKIntern();  // 98
    virtual bool UndoDBLCLKVorbereiten();  // 99
    virtual bool in3DDBLCLKbar(int32_t x);  // 100
    virtual bool in3DVerschiebbar();  // 101
    virtual bool DBLCLK3D(int32_t x, int32_t y, bool& flag1, bool& flag2, int32_t z);  // 102
    virtual bool DBLCLK3DRoom(int32_t x, int32_t y, bool& flag, int32_t z);  // 103
    virtual bool in3DSelektierbar();  // 104
    virtual bool HoleErsatzGepicktesObjekt(void* a);  // 105
    virtual bool WirdAlsMauerHochgezogen();  // 106
    virtual void DModeMarkerLoeschen();  // 107
    virtual void DModeMarkerPositionieren();  // 108
    virtual bool DModeMarkerErzeugen(bool erneuern);  // 109
    virtual tDModeMarker* NeuerDModeMarker();  // 110
    virtual tDModeVerschieber* NeuerDModeVerschieber();  // 111
    virtual void EsWurdein3DGeklickt();  // 112
    virtual void* ErzeugeVerschiebeObjekt();  // 113
    virtual void VerschiebeVerschiebeobjekt(void* objekt, const tV2& d);  // 114
    virtual void tmpDisablen(bool an);  // 115
    virtual bool istVerschiebbar();  // 116
    virtual bool NumerischVerschiebbar();  // 117
    virtual void VerschiebeAlsPlanteilMitUNDO(const tV2& d);  // 118
    virtual bool alsPlanTeilNumerischRotierbar(int32_t x);  // 119
    virtual void RotiereAlsPlanteilMitUNDO(const tV2& zentrum, float winkel);  // 120
    virtual void PNVZaehlenInit();  // 121
    virtual bool alsPlanTeilNumerischVerschiebbar(int32_t x);  // 122
    virtual bool vorPNVDeselektieren();  // 123
    virtual bool PNVNurInVertretung();  // 124
    virtual void PNVMauerEintragen(void* a);  // 125
    virtual int32_t dlgMultikopieKonstruktion(void* manager, void* parameter);  // 126
    virtual void MaleKopieInDC(tExtDC* dc, void* ansicht, const tMatrix44& m);  // 127
    virtual bool inEigenesGeschossEinfuegen(bool a, bool b);  // 128
    virtual tkvSelektierbares* ErzeugeKopieAusMKParams(void* x, const tMehrfachkopie& parameter, bool& flag, bool flag1, bool flag2, int32_t nummer);  // 129
    virtual tkvSelektierbares* ErzeugeKopieEX(void* x, const tTransformMitDet& transform, bool flag1, bool flag2);  // 130
    virtual void dasRotationsZentrum(tV2& punkt);  // 131
    virtual bool MehrfachKopierbar();  // 132
    virtual bool Gruppierbar();  // 133
    virtual void Gruppieren();  // 134
    virtual bool istGruppe();  // 135
    virtual bool BrauchtRPTools();  // 136
    virtual bool istRotierbar();  // 137
    virtual void* BestimmeVerschieber(tVerschiebeManager* manager, int32_t x, int32_t y);  // 138
    virtual void VerschiebeHorizontal(const tV2& d);  // 139
    virtual void UmrissGeaendert();  // 140
    virtual void RotiereRelativ(const tV2& zentrum, float winkel);  // 141
    virtual void VerschiebeUndRotiere(const tV2& d, const tV2& zentrum, float winkel);  // 142
    virtual void TransformiereLinear(const tTransformMitDet& t);  // 143
    virtual void TransformiereLinearMitUNDO(const tTransformMitDet& t);  // 144
    virtual bool WMSetCursor(void* a);  // 145
    virtual void Invalidieren(void* fenster, tPlanAnsicht* ansicht);  // 146
    virtual bool GetMinMaxVis(void* ansicht, tV3& minimum, bool erstes, tV3& maximum);  // 147
    virtual void SelbstInvalidieren();  // 148
    virtual bool SelektierenUndInvalidierenMitRechts(int32_t x);  // 149
    virtual bool istKonstruktivesElement();  // 150
    virtual void MehrfachkopieBeenden(int32_t x);  // 151
    virtual bool imSchnittSichtbar();  // 152
    virtual float Weltfaktor();  // 153
    virtual void SetzeObjekt(void* a);  // 154
    virtual bool CursorUndTextFuer3D(int32_t x, int32_t& cursor, const char*& text);  // 155
    virtual bool ErweitertBleibtSelektiert();  // 156
    virtual tUndoObjekt* ErzeugeUndoObjektIntern(int32_t art) = 0;  // 157
    virtual tUndoObjekt* ErzeugeUndoObjektInternEX(int32_t art, void* segment);  // 158
    virtual int32_t nByteDynamischerSpeicher();  // 159
    virtual int32_t UndoResID() = 0;  // 160
    virtual void VerschiebeHorizontalMitUNDO(const tV2& d);  // 161
    virtual void RotiereMitUNDO(const tV2& zentrum, float winkel);  // 162
    virtual bool Exportiere2DEX(tExport2D* export2D);  // 163
    virtual bool MenueEintragInPuffer(char* puffer, int32_t groesse);  // 164
    virtual bool Hat3DObjekt();  // 165
    virtual bool ObjektIstSelektierbar(int32_t x);  // 166
    virtual bool ObjektIstPickbar(void* objekt);  // 167
    virtual bool ObjektIstDBLCLKBar(int32_t x);  // 168
    virtual bool ObjektAnzuzeigen(t3DObjektAbfrage* objekt, int32_t x);  // 169
    virtual bool ObjektSollBBoxEintragen(t3DObjektAbfrage* objekt);  // 170
    virtual bool ObjektSollSichEintragen(int32_t x);  // 171
    virtual void ObjektOGLSetAnpassen(int32_t x, uint32_t& flags);  // 172
    virtual bool ObjektStarteVerschieben(void* a, int32_t x, bool& gestartet, void* b, void* c, void* d, void* e);  // 173
    virtual void ObjektVerschieben(void* a, int32_t x, void* b, void* c);  // 174
    virtual void ObjektBeendeVerschieben(void* a, int32_t x, void* b, void* c, void* d);  // 175
    virtual tkvSelektierbares* MauerWuerdeGepickt(int32_t x);  // 176
    virtual void ObjektBBoxDatenUpdaten(void* a);  // 177
    virtual float ObjektBBoxMK_WK(int32_t x, float wert);  // 178
    virtual bool LiefereKnoten(void* a, void*& knoten);  // 179
    virtual bool DarfSnappen(int32_t x, bool verbieten);  // 180
    virtual bool KonstruktivVerwertbar();  // 181
    virtual bool KonturFuerIIBVBesorgen(int32_t x);  // 182
    virtual void Setze3DTooltipUndCursor(const char* text, int32_t cursor);  // 183
    virtual bool den3DTooltipHolen(const char*& text);  // 184
    virtual bool den3DCursorHolen(int32_t& cursor);  // 185
    virtual int32_t FangLevel();  // 186
    virtual int32_t PickTypeInfoID();  // 187
    virtual bool RLPinselIstAnwendbar();  // 188
    virtual void RLPinselAnwenden(void* a);  // 189
    virtual void RayLightVerwerfen();  // 190
    virtual int32_t std3DTooltip(char* puffer, int32_t groesse);  // 191
    virtual bool KannPositionseingabe();  // 192
    virtual void SetzePositionsbezeichnungAusEID();  // 193
    virtual void SetzePositionsbezeichnung(const char* text);  // 194
    virtual const char* diePositionsbezeichnung();  // 195
    virtual bool HoleLinie(tV2& a, tV2& b);  // 196
    virtual bool agz();  // 197
    virtual void SetzeLinientypUndFuellung(int32_t typ, bool anwenden, bool mitUndo);  // 198
    virtual bool KannVersatzZ();  // 199
    virtual bool kannTempStandard();  // 200
    virtual bool UebernehmeStandard();  // 201
    virtual bool IstGleichZu(tkvSelektierbares* element);  // 202
    virtual bool wirdUeberdecktVon(void* a, void* b);  // 203

    // Not virtual.
    bool PunkteImRahmen(const tV2& p, const tV2& q, bool vollstaendig, int32_t x, const tRechteckS& rahmen,
                        bool strecke);
    bool PunkteImPolygon(const tV2& p, const tV2& q, bool vollstaendig, int32_t x, const tAuswahlPolygon& polygon,
                         bool strecke);
    void SetzePickInfo(int32_t teil, int32_t index) { PickTeil = teil; PickIndex = index; }
    tMaterialListe* MLFuerObjektInstanzIntern(void* instanz);
    tUndoObjekt* ErzeugeUndoObjekt(int32_t art);
    tUndoObjekt* ErzeugeUndoObjektEX(int32_t art, void* segment);
    bool SpeziellesUndoBeginnen(tUndoObjekt* u);
    bool UndoschrittBeginnen(int32_t art);
    bool UndoschrittBeginnenEX(int32_t art, void* segment);
    void UndoschrittBeenden(bool ok);
    bool EinzelnerUNDOSchritt(int32_t art);
    int32_t nByteFuerPositionsbezeichnung();
    bool PositionsbezeichnungInSpeicher(tSpeicherCursor& cursor);
    bool PositionsbezeichnungAusSpeicher(tSpeicherCursor& cursor, int32_t n);
    void BauteiltypGeloescht(int32_t index);
};

class tkvInNurEinemGeschossSelektierbares : public tkvSelektierbares {
public:
    using tkvSelektierbares::tkvSelektierbares;
    virtual bool binUUSegment() { return false; }
    virtual bool polyPunkteEditierbar() { return false; }
    virtual bool polyPunkteLoeschbar() { return false; }

    bool kannSelektiertSein(const tAnsichtsKontext* kontext) override;
    bool alsPlanTeilNumerischVerschiebbar(int32_t) override { return true; }
    bool alsPlanTeilNumerischRotierbar(int32_t) override { return false; }
    tkvSelektierbares* KopieVonElement(void*) override { return nullptr; }
    bool kannTempStandard() override;
};

// Helpers of the unit.
bool GleicherZeiger(const void* a, const void* b);
bool GeschossPasst(const void* filter, tkvEinGeschoss* geschoss);
tkvSelektierbares* SelektierbaresVon(TBPObject* objekt);
bool V2NahGleich(const tV2& a, const tV2& b);
bool ArchitektengerechteDarstellung();
bool LinienstaerkenAus();
// Copies the shared marking pens, brushes and colours (selection colour and blue) into the base.
// The shared selection colour (0) and marking colour (1, blue).
uint32_t GemeinsameMarkierungsfarbe(int32_t i);
void* GemeinsamerMarkierungsstift(int32_t i);   // nil until the plan installed its pens
void MarkierungsfarbenAktualisieren(void* stift, void* stiftZiel, void* brush, void* brushZiel,
                                    uint32_t farbe, uint32_t farbeZiel);
// The plan's marking colour of the selection (ziel false) or of a transfer target (ziel true).
uint32_t PlanMarkierungsfarbe(bool ziel);
// Resolves persistent room records to their room element (the rooms install it).
using tRaumElementVon = tkvSelektierbares* (*)(TBPObject* objekt);
void RaumElementAufloesungSetzen(tRaumElementVon aufloesung);
