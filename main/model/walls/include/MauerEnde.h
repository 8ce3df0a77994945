// Wall ends: every wall owns two small selectable stand-ins, one for each end of its axis. A frame
// or polygon selection takes hold of an end without the wall itself, so that moving plan parts
// by a typed vector moves only that end and the wall stretches or turns about its other end. An
// end is never hit by a click and can be neither deleted, dragged nor undone on its own: it
// only represents its wall in the selection.
#pragma once
#include <cstdint>
#include <vector>

#include "Selektierbares.h"

class tkvUrmauer;

// The lists a numeric plan-part move collects the walls in; PNVMauerEintragen gets one of these.
struct tPNVWandlisten {
    std::vector<void*>* Mauern = nullptr;
    std::vector<void*>* VWaende = nullptr;
};

class tMauerEndeInterface : public tkvSelektierbares {
public:
    using tkvSelektierbares::tkvSelektierbares;
    // The end point, read in place from the owner.
    virtual tV2 derPunkt() = 0;
};

class tMauerEndeInterfaceEX : public tMauerEndeInterface {
public:
    using tMauerEndeInterface::tMauerEndeInterface;
    // ende: 0 the axis start, 1 the axis end.
    static tMauerEndeInterfaceEX* Erzeugen(tkvUrmauer* mauer, uint8_t ende);
};

class tMauerEndeProto : public tMauerEndeInterfaceEX {
public:
    tMauerEndeProto(tkvSelektierbares* original, uint8_t ende);
    tkvSelektierbares* dasOriginal = nullptr;   // not owned
    uint8_t dasEnde = 0;

    int32_t TypeInfoID() override { return 0; }
    bool SollOCXBenachrichtigen(int32_t&) override { return false; }
    bool Loeschbar() override { return false; }
    bool AllgemeinLoeschenIntern(bool& geloescht) override;
    bool kannSelektiertSein(const tAnsichtsKontext* kontext) override;
    bool istInnerhalb(const tV2&) override { return false; }
    bool istInnerhalb2(const tAnsichtsKontext*, const tV2&, float) override { return false; }
    bool imRahmen(const tAnsichtsKontext* kontext, const tRechteckS& rahmen, bool vollstaendig, int32_t x) override;
    bool imPolygon(const tAnsichtsKontext* kontext, const tAuswahlPolygon& polygon, bool vollstaendig,
                   int32_t x) override;
    bool WerdeGeloeschtMit(tkvSelektierbares* objekt) override;
    bool Sichtbar(const tAnsichtsKontext* kontext) override;
    bool DBLCLKbar() override { return false; }
    bool istVerschiebbar() override { return false; }
    bool PNVNurInVertretung() override { return true; }
    tUndoObjekt* ErzeugeUndoObjektIntern(int32_t) override { return nullptr; }
    int32_t UndoResID() override { return -1; }
};

class tMauerEnde : public tMauerEndeProto {
public:
    tMauerEnde(tkvUrmauer* mauer, uint8_t ende);
    tkvUrmauer* dieMauer() const;
    tV2 derPunkt() override;
    bool imRahmen(const tAnsichtsKontext* kontext, const tRechteckS& rahmen, bool vollstaendig, int32_t x) override;
    void PNVZaehlenInit() override;
    bool alsPlanTeilNumerischVerschiebbar(int32_t nochmal) override;
    void PNVMauerEintragen(void* listen) override;
    int32_t PickTypeInfoID() override;
};

// Whether p lies inside the closed polygon: the angles under which its edges are seen from p add
// up to more than pi in absolute value.
bool PunktImPolygonWinkelsumme(const tV2& p, const tV2* punkte, int32_t anzahl);
