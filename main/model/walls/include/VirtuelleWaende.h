// Virtual walls: lines in a storey's plan that bound rooms like walls but have no body. After
// the engine has intersected the real walls, the virtual walls cut the real faces' segments and
// each other in a polygon arithmetic of their own and put virtual segments on their own faces
// where a piece of virtual wall bounds a contour, chained with the real ones, so that rooms close
// across them. Behind every virtual wall stands a wall object whose two long faces carry those
// segments.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Segment.h"
#include "Selektierbares.h"
#include "Urmauer.h"
#include "Wand.h"

class tkvMauerliste;
class tVirtuelleWandImpl;
class tVirtuelleWaendeImpl;
class tPolyArithmetikImpl;
class tVPAStrecke;

// The settings of a virtual wall (21 bytes packed: 0 thickness for openings | 4 takes openings |
// 5 pen style | 9 colour red, green, blue).
struct VWandProps {
    float FensterDicke = 0.24f;   // 0.01 .. 10 m
    bool FensterAufnehmen = false;
    int32_t Linienstil = 0;       // 0 .. 4: solid, dash, dot, dash-dot, dash-dot-dot
    float Farbe[3] = {0, 0, 0};
};
constexpr int32_t VWandPropsGroesse = 21;
void VWandPropsSchreiben(uint8_t ziel[VWandPropsGroesse], const VWandProps& p);
// False for values out of their ranges or not finite.
bool VWandPropsLesen(const uint8_t quelle[VWandPropsGroesse], VWandProps& p);
extern VWandProps VWandStandardProps;

constexpr int32_t VirtuelleWandTypeInfo = 28;
constexpr int32_t VirtuelleWandKopfGroesse = 68;
constexpr int32_t VirtuelleWaendeKopfGroesse = 12;
constexpr int32_t VirtuelleWandClipboardGroesse = 49;

// A segment on a face of a virtual wall's body: it takes part in contours but has no surface.
class tkvVirtuellesSegment : public tkvSegment {
public:
    tkvVirtuellesSegment(tkvWand* wand, const tV2& a, const tV2& b);
    bool binVirtuell() const override { return true; }
    // Between rooms that are closed alike there is nothing to see of a virtual wall.
    void WandHochziehenEX(bool, const int32_t*, bool) override {}
};

// The body of a virtual wall: its axis is the line, its thickness the openings' thickness, and
// only its two long faces (0 from the end to the start, 2 from the start to the end) hold
// segments.
class tkvVirtuelleMauer : public tkvUrmauer {
public:
    tkvVirtuelleMauer(const tV2& start, tVirtuelleWandImpl* vwand, tkvEinGeschoss* geschoss, float dicke,
                      const tV2& ende, tkvMauerliste* liste);
    tVirtuelleWandImpl* dieVWand = nullptr;   // not owned
    void WaendeEinziehen() override;
    void WaendeVerschieben() override;
};

class tVirtuelleWandImpl : public tkvInNurEinemGeschossSelektierbares {
public:
    // Enters the collection; with mitUndo as one undo step, with neuVerschneiden the storey is
    // intersected anew.
    tVirtuelleWandImpl(tVirtuelleWaendeImpl* waende, bool mitUndo, bool neuVerschneiden, const VWandProps& props,
                       const tV2& ende, const tV2& start, tkvVirtuelleMauer* mauer = nullptr);
    ~tVirtuelleWandImpl() override;

    VWandProps dieProps;
    tV2 VWandAnfang, VWandEnde;
    tVirtuelleWaendeImpl* dieWaende = nullptr;   // not owned
    tkvVirtuelleMauer* dieMauer = nullptr;       // owned

    bool wirdVerschoben = false;   // a mover draws it while it is dragged

    void SetzeProps(const VWandProps& p);
    // The line between the ends in its own style and colour (pale for another storey's), or
    // marked at its ends in the selection pen; openings it holds draw themselves.
    void MaleInDC(tExtDC* dc, void* ansicht, int32_t modus) override;
    void MaleInDCVoll(tExtDC* dc, tkvEinGeschoss* kontext, bool mitSelektion, const tWeltAbbildung& abbildung);
    bool NeueEnden(const tV2& anfang, const tV2& ende, bool neuVerschneiden, bool mitUndo);
    bool NeueEndenMitUndo(const tV2& anfang, const tV2& ende);
    // The 21 props bytes and the 16 bytes of the two ends.
    bool PropsInSpeicherSchreiben(tSpeicherCursor& cursor) const;
    static bool PropsAusSpeicherLesen(tSpeicherCursor& cursor, VWandProps& props, tV2& anfang, tV2& ende);
    // The clipboard block: {28, 1, 37} and the 37 payload bytes.
    std::vector<uint8_t> ClipboardBlock() const;
    bool KopiereInClipboard() const;

    int32_t nBytesZumSpeichern() override;
    bool inSpeicherSchreiben(tSpeicherCursor& cursor) override;
    // Reads one virtual wall into the collection; nil with the reason when the image is damaged.
    static tVirtuelleWandImpl* AusSpeicherLaden(tVirtuelleWaendeImpl* waende, tSpeicherCursor cursor,
                                               std::string& fehler);

    int32_t TypeInfoID() override { return VirtuelleWandTypeInfo; }
    int32_t UndoResID() override { return 16996; }
    // Out of the collection (kept alive for the undo step) and the storey intersected anew.
    bool AllgemeinLoeschenIntern(bool& flag) override;
    tUndoObjekt* ErzeugeUndoObjektIntern(int32_t art) override;
};

// Reads a pasted block: {28, 1, 37} and a sound payload; false (and the reason) otherwise.
bool VirtuelleWandAusClipboardblock(const void* block, size_t groesse, VWandProps& props, tV2& anfang, tV2& ende,
                                    std::string& fehler);

class tVirtuelleWaendeImpl : public TCollection {
public:
    explicit tVirtuelleWaendeImpl(tkvMauerliste* liste);
    ~tVirtuelleWaendeImpl() override;

    tkvEinGeschoss* dasGEschoss = nullptr;
    tkvMauerliste* dieMauerliste = nullptr;
    tPolyArithmetikImpl* diePolyArithmetik = nullptr;   // owned, only during a pass
    bool ZweiterDurchgangNoetig = false;
    uint8_t ZweiterDurchgang = 0;

    tVirtuelleWandImpl* VW(int32_t i) const { return AtAls<tVirtuelleWandImpl>(i); }
    tVirtuelleWandImpl* VirtuelleWandErzeugen(const tV2& start, const tV2& ende, bool mitUndo, const VWandProps& props);
    bool NeuVerschneiden(bool mitUndo);

    // The intersection pass, called by the wall list in this order.
    void VerschneidenBeginnen();
    bool MitWandSchneiden(tkvWand* wand);
    void VerschneidenBeenden();
    void KonturenFuerRaeumeSuchen();

    // Collection block: 12-byte header {12, size, count} and the walls' images; nothing at all
    // for an empty collection.
    int32_t nBytesZumSpeichern();
    bool InSpeicherSchreiben(tSpeicherCursor& cursor);
    // Reads a block; false (nothing loaded) for a damaged header. A damaged wall inside is
    // skipped by its stored size.
    bool AusSpeicherLaden(tSpeicherCursor cursor, std::string& fehler);

    // The stretches made during a pass (owned; the arithmetic only refers to them).
    std::vector<std::unique_ptr<tVPAStrecke>> dieStrecken;
};
