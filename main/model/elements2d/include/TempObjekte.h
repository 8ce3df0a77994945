// The ghost of the element a construction tool is about to insert: while the user moves the
// mouse over the plan, it follows the place the tool computes, drawn inverted so that drawing it
// again erases it. There is at most one ghost, made for the construction mode; the tools move,
// draw and hide it through the unit functions below. It never becomes the element: the tool
// builds that on the click.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Fenster.h"
#include "Wandloch.h"
#include "GanzeWelt.h"
#include "Vektoren.h"

class tWeltbetrachter;
class tObjektTuer;
struct kviobjtyp;

// What the ghost needs of the view it is shown in: the view's window and its engine world (the
// plan mapping and the world for wireframe output come from it). Installed by the views' side;
// without it, or when it answers false, nothing is drawn.
struct tAMSAnsicht {
    HWND Fenster = nullptr;
    teineGanzeWelt* Welt = nullptr;
};
using tAMSAnsichtHolen = std::function<bool(tWeltbetrachter* manager, tAMSAnsicht& ansicht)>;
tAMSAnsichtHolen& AMSAnsichtHolen();

// Where a ghost is drawn: the plan mapping and the engine world for direct wireframe output.
struct tAMSZiel {
    tPlanAbbildung Abbildung;
    kvworldtyp* Drahtwelt = nullptr;
};

class tTempMobiliar {
public:
    virtual ~tTempMobiliar();
    tTempMobiliar(const tTempMobiliar&) = delete;
    tTempMobiliar& operator=(const tTempMobiliar&) = delete;

    // Loads what the ghost shows and places it; false aborts (the caller gets no ghost).
    bool Erzeugen(const tV2& position, bool flag, float dicke, float winkel);

    virtual bool ObjektLaden() { return true; }
    // Turns position and angle into the object's placement; the base leaves them.
    virtual void BerechneTransformationen(tV2& position, float dicke, float wert1, float wert2, float wert3, bool flag,
                                          float& winkel) {
        (void)position, (void)dicke, (void)wert1, (void)wert2, (void)wert3, (void)flag, (void)winkel;
    }
    // Moves the ghost. Values 1 to 3 are the tool's (for windows: width, height and sill a
    // fitting step changed; width -1 when nothing was changed).
    virtual void Plazieren(const tV2& position, bool flag, float wert1, float wert2, float wert3, const kvmat44 matrix,
                           float dicke, float winkel);
    // Draws the ghost inverted into the context; false when there is nothing to draw.
    virtual bool InvertierendDarstellen(HDC dc, const tAMSZiel& ziel);
    kviobjtyp* dasObjektHolen() const { return dasObjekt; }
    // The engine instances the ghost shows: its one object, or the parts of a door.
    virtual void Instanzen(std::vector<kviobjtyp*>& teile) const {
        if (dasObjekt) teile.push_back(dasObjekt);
    }

    // What the drawing keeps (for those who watch it).
    HBITMAP Bitmap() const { return dieBitmap; }
    int32_t BitmapBreite() const { return derBitmapBreite; }
    int32_t BitmapHoehe() const { return derBitmapHoehe; }
    bool NeuZuZeichnen() const { return neuZuZeichnen; }

protected:
    explicit tTempMobiliar(bool variante) : Variante(variante) {}
    // Places the owned instance of the object at the position, turned by the angle.
    virtual void InstanzPlatzieren(const tV2& position, float winkel);
    bool HatObjekt() const;
    void ObjektFreigeben();

    kviobjtyp* dasObjekt = nullptr;   // owned instance of what the ghost shows
    bool Variante = false;
    float derLetzteWinkel = 0, dieLetzteDicke = 0, derLetzteWert3 = 0, derLetzteWert2 = 0, derLetzteWert1 = 0;

private:
    void BitmapFreigeben();
    void BitmapErzeugen(const vct3& minimum, const vct3& maximum);
    bool Ausdehnung(vct3& minimum, vct3& maximum) const;
    bool InstanzenZeichnen(kvworldtyp* welt, HDC dc) const;

    HBITMAP dieBitmap = nullptr;
    float dieSkalaX = 0, dieSkalaY = 0;
    bool neuZuZeichnen = true;
    int32_t derBitmapBreite = 0, derBitmapHoehe = 0;
};

// A window, or (variant) a window used as a door: the window library builds it from the current
// window values for the wall thickness; a fitting's width, height and sill replace them.
class tTempKFenster : public tTempMobiliar {
public:
    explicit tTempKFenster(bool variante, float dicke) : tTempMobiliar(variante), derBauDicke(dicke) {}
    ~tTempKFenster() override;
    bool ObjektLaden() override;
    void BerechneTransformationen(tV2& position, float dicke, float wert1, float wert2, float wert3, bool flag,
                                  float& winkel) override;
    void Plazieren(const tV2& position, bool flag, float wert1, float wert2, float wert3, const kvmat44 matrix,
                   float dicke, float winkel) override;
    // The two flags the window reports: a changed sill or height changes its build.
    bool Flag1() const { return dieFlags[0]; }
    bool Flag2() const { return dieFlags[1]; }
    int32_t Baue() const { return dieBaue; }   // how often the window was built

private:
    bool Bauen(float dicke, float wert1, float wert2, float wert3);
    tFensterBau derBau;
    float derBauDicke = 0;
    float dieBauwerte[3] = {-1, 0, 0};   // width, height, sill of the last build
    bool dieFlags[2] = {false, false};
    vct3 dasLokalMin{}, dasLokalMax{};   // the object's own extents
    int32_t dieBaue = 0;
};

// A wall hole: no 3D object; its plan symbol (face edges and cross) with the current wall-hole
// values, drawn inverted on the wall at the position.
class tTempWandLoch : public tTempMobiliar {
public:
    tTempWandLoch() : tTempMobiliar(false) {}
    void Plazieren(const tV2& position, bool flag, float wert1, float wert2, float wert3, const kvmat44 matrix,
                   float dicke, float winkel) override;
    bool InvertierendDarstellen(HDC dc, const tAMSZiel& ziel) override;
    // The hole's four plan corners where it is shown.
    void Ecken(tV2 ecken[4]) const;

private:
    tV2 diePosition;
    bool dieSeite = false;
    float dieDicke = 0;
    float derWinkel = 0;
};

// A door: its 3D object, frame and leaves, built from the current door values on their frame and
// fitted to the wall; the tool's angle points across the wall to the side the door opens to,
// turned half round when the tool places it on the other side.
class tTempTuer : public tTempMobiliar {
public:
    tTempTuer();
    ~tTempTuer() override;
    bool ObjektLaden() override;
    void BerechneTransformationen(tV2& position, float dicke, float wert1, float wert2, float wert3, bool flag,
                                  float& winkel) override;
    void Instanzen(std::vector<kviobjtyp*>& teile) const override;

protected:
    void InstanzPlatzieren(const tV2& position, float winkel) override;

private:
    std::unique_ptr<tObjektTuer> dieTuer;
    tTuerDaten dieDaten;
};

// The current door values the door ghost is built with (the door tool's); installed by the tools,
// the defaults without them. The door type names the frame.
using tTuerVorgabeHolen = std::function<tTuerDaten()>;
tTuerVorgabeHolen& TempTuerVorgabe();

// The current wall-hole values the wall-hole ghost shows (the wall-hole tool's); installed by
// the tools, the defaults without them.
using tWandlochVorgabeHolen = std::function<tWandlochDaten()>;
tWandlochVorgabeHolen& TempWandlochVorgabe();

// The current window values the window ghost is built with (the window tool's); installed by the
// tools, the defaults without them.
using tFensterVorgabeHolen = std::function<tFensterVorgabe()>;
tFensterVorgabeHolen& TempFensterVorgabe();

// ---- the unit -------------------------------------------------------------------------------------

// Frees the ghost (erased first when shown), then makes the one of the construction mode at
// (-1000, -1000): windows (4), windows used as doors (44), doors (6) and wall holes (16). Other
// modes make none.
void TempObjektErzeugen(int32_t modus, float wanddicke);
void TempObjektFreigeben();
tTempMobiliar* TempObjekt();
tWeltbetrachter* TempObjektManager();
kviobjtyp* TempObjekt3DObjekt();
// Draws the ghost once more in the previous manager's window (erasing it) and binds the given
// one (nil: none); true when a drawing took place.
bool SetzeAMSManager(tWeltbetrachter* manager);
// Draws the ghost into the context (nil: one of the manager's window), inverted; true when drawn.
bool AMSZeichnen(HDC dc);
// The plan's repaint: draws the ghost into the paint context when it is shown in that manager.
bool AMSZeichnenFuer(tWeltbetrachter* manager, HDC dc);
// Binds the manager (nil keeps the current one), erasing the ghost at its old place, then places
// and draws it. drawn/erased tell what happened.
void TempObjektVerschiebenEX(tWeltbetrachter* manager, const tV2& position, bool flag, float wert1, float wert2,
                             float wert3, const kvmat44 matrix, float dicke, float winkel, bool* gezeichnet = nullptr,
                             bool* geloescht = nullptr);
void TempObjektVerschieben(tWeltbetrachter* manager, const tV2& position, bool flag, float dicke, float winkel);
// For a window ghost the two flags of its window; false, false otherwise.
void TempFensterFlags(bool& flag1, bool& flag2);
