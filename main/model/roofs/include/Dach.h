// Roofs: a storey element whose outline the roof library turns into a roof structure (the roof
// handle) and from that into one engine object with covering and timber. The roof owns its
// handle and its 3D roof; the 3D roof is thrown away whenever outline or handle change and built
// again on demand. The roofs of the project live in one collection, each knowing its storey;
// insertion and deletion are undo steps and clip the building's walls at its roofs, and each
// building stores its roofs in one block of the project file.
//
// The roof library is bound by name from the program folder; without it no roof can be made
// and roofs read from a file keep no handle (they are refused).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Elementsammlungen.h"
#include "Geschoss.h"
#include "Liniendaten.h"
#include "Polygonelement.h"

struct kvobjtyp;
struct kviobjtyp;

constexpr int32_t DachTypeInfo = 6;
constexpr int32_t DachUndoResID = 16952;   // "Dach"
constexpr int32_t kDachKopf = 105;
constexpr int32_t kDachKopfAlt = 149;      // the older form with the height-line text header
constexpr int32_t kDachHLKopfteil = 44;

// The entries of the roof library the roofs use, bound as a whole or not at all.
struct tDachBibliothek {
    int32_t (*CreateHandle)(int32_t anzahl, const float* punkte, void** handle) = nullptr;
    int32_t (*CopyHandle)(void* quelle, void** handle) = nullptr;
    int32_t (*FreeHandle)(void** handle) = nullptr;
    int32_t (*MakeHandle)(void** handle, const void* datensatz, int32_t groesse) = nullptr;
    int32_t (*FromHandle)(void* handle, void* puffer, int32_t* groesse) = nullptr;
    void (*SetBaseHight)(float hoehe, void* handle) = nullptr;
    int32_t (*SetFormTyp)(int32_t typ, void* handle) = nullptr;
    int32_t (*KonturpunktVerschieben)(float altX, float altY, float neuX, float neuY, float radius,
                                      void* handle) = nullptr;
    int32_t (*TransformHandle)(void* handle, int32_t gauben, void** gaubenHandles, float a, float b, float c, float d,
                               float e, float f) = nullptr;
    int32_t (*MitOeffnungenErzeugenEx)(void* handle, kvobjtyp** objekt, void* info, int32_t fenster, void* fensterliste,
                                       int32_t gauben, void** gaubenHandles, int32_t ignoriert, int32_t art,
                                       int32_t* flags, void** slabliste) = nullptr;
};
// The library of the program folder; nil when it is absent or lacks an entry. Tests may set a
// table of their own (nil goes back to the program folder's library).
const tDachBibliothek* DachBibliothek();
void DachBibliothekSetzen(const tDachBibliothek* tabelle);

// The roof type of new roofs: an index into the library's types, 0 the free form.
int32_t& DaecherStandardTyp();
// The line style of new roofs: line type 1, 0.18 mm, black.
tLiniendaten& DaecherStandardLinie();

class tAlleDaecher;

class tkvDach : public tkvINEGSmitPolygon {
public:
    // Takes outline and handle over (the handle is freed with the roof). baueJetzt: the 3D roof
    // is built at once.
    tkvDach(tkvEinGeschoss* geschoss, tSimples2DPolygon* umriss, void* handle, bool baueJetzt,
            const tLiniendaten& linie, int32_t dachtyp, tAlleDaecher* sammlung);
    ~tkvDach() override;

    int32_t dieDachNummer = 0;
    int32_t derGespeicherteIndex = -1;
    int32_t dieGespeicherteAdresse = 0;
    bool dieErzeugungGescheitert = false;
    tLiniendaten dieLinienart;
    int32_t derDachtyp = 0;
    int32_t dieHLTextAnzahl = 0;
    int32_t dieDachflags = 0;   // skin flags of the last build: 1 transparent, 2 cut off, 4 over all buildings
    tAlleDaecher* meineSammlung = nullptr;
    // The texture lists as read (their header fields and bytes), written back unchanged: the
    // roof's textures are not edited here.
    uint8_t dieTexturkopf[kDachKopf] = {};
    std::vector<uint8_t> dieTexturbytes;

    void* Handle() const { return derEintrag.Handle; }
    // What the building's roof lists take of this roof, brought up to date.
    tBewahrtesElement* Eintrag();

    // The 3D roof: built when missing and not blocked by a failed attempt; whether it exists.
    bool DasDachErzeugen();
    kvobjtyp* Das3DDach();
    // Throws the 3D roof away and builds it again (clearing the block).
    void MitLoechernNeuErzeugen();
    // Places the 3D roof at the storey's floor top and tells the handle the base height.
    void NeuePosition();
    float Basishoehe();
    // A new handle: taken when a 3D roof can be built from it, else freed (the variable set to
    // nil) and the roof left as it was.
    bool SetzeNeuesDachH(void*& neu);
    kviobjtyp* Instanz3D();

    bool istTransparent() { return !DasDachErzeugen() || (dieDachflags & 1) != 0; }
    bool istAbgeschnitten() { return !DasDachErzeugen() || (dieDachflags & 2) != 0; }
    bool UeberAlleGebaeude() { return DasDachErzeugen() && (dieDachflags & 4) != 0; }

    int32_t TypeInfoID() override { return DachTypeInfo; }
    int32_t UndoResID() override { return DachUndoResID; }
    bool GetMinMax(tV3& minimum, tV3& maximum) override;
    bool AllgemeinLoeschenIntern(bool& flag) override;
    tUndoObjekt* ErzeugeUndoObjektIntern(int32_t art) override;
    bool inEigenesGeschossEinfuegen(bool clippen, bool mitUndo) override;
    bool SollKopiertWerden() override { return false; }
    bool KannPositionseingabe() override { return true; }
    bool polyPunkteEditierbar() override { return true; }
    bool polyPunkteLoeschbar() override { return true; }
    bool alsPlanTeilNumerischRotierbar(int32_t) override { return false; }
    void neuesPolygon(tSimples2DPolygon* p) override;
    // Moves and transformations reach the handle too: selected corners (some, not all) move one
    // by one through the library; otherwise the whole roof is transformed.
    void VerschiebeHorizontal(const tV2& d) override;
    void TransformiereLinear(const tTransformMitDet& t) override;
    // A corner the library refuses to move stays where it is.
    void NeuerEckpunkt(int32_t i, const tV2& q) override;
    void UmrissGeaendert() override;

    int32_t nBytesZumSpeichern() override;
    bool inSpeicherSchreiben(tSpeicherCursor& c) override;
    // Reads one image; nil with the reason when it cannot be read.
    static tkvDach* AusSpeicher(tSpeicherCursor& c, tovpGebaeude* gebaeude, tkvEinGeschoss* geschoss,
                                tAlleDaecher* sammlung, std::string& fehler);

private:
    void DreiDFreigeben();
    int32_t DatensatzGroesse();
    tBewahrtesElement derEintrag;
    kvobjtyp* dasDach = nullptr;
    kviobjtyp* dieInstanz = nullptr;
};

class tAlleDaecher : public tGlobaleSammlung {
public:
    tAlleDaecher() : tGlobaleSammlung(true, 10, 10, DachUndoResID) {}
    ~tAlleDaecher() override { FreeAll(); }
    tkvDach* Dach(int32_t i) const;
    std::vector<tkvDach*> ImGeschoss(tkvEinGeschoss* geschoss) const;
    std::vector<tkvDach*> ImGebaeude(tovpGebaeude* gebaeude) const;
    // A roof of the standard type and line over the outline (taken over) in the storey, based
    // at its floor top, inserted as one undo step with its walls clipped; nil (the outline
    // freed) when the library makes no roof of it or the storey refuses it.
    tkvDach* NeuesDach(tkvEinGeschoss* geschoss, tSimples2DPolygon* umriss);
    // The building's block: {12, version 0, count}, then the roofs storey by storey.
    bool BlockSchreiben(tovpGebaeude* gebaeude, std::vector<uint8_t>& block);
    bool BlockLesen(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler);
};
tAlleDaecher& AlleDaecher();

// Roofs drawn, picked, raised in 3D, entered in the buildings' roof lists and stored with their
// buildings. The program calls it once at start.
void DaecherAnmelden();
