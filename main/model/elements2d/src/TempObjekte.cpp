// The insertion ghost: one object that follows the tool, its cached monochrome picture and the
// unit that binds it to a view, moves it and draws it inverted.
#include "TempObjekte.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "OvVisu.h"
#include "Raumplan.h"
#include "TuerObjekt.h"
#include "Tuerenverwalter.h"
#include "Weltbetrachter.h"
#include "kvdraw.h"
#include "kvworld.h"

namespace tempobjekte_intern {

constexpr float kPi = 3.14159265358979f;
// A ghost larger than this many pixels is drawn straight through the engine every time.
constexpr int64_t kMaxBitmapPixel = 40000;
constexpr int32_t kModusFenster = 4, kModusFensterAlsTuer = 44, kModusTuer = 6, kModusWandloch = 16;

std::unique_ptr<tTempMobiliar> gObjekt;
tWeltbetrachter* gManager = nullptr;

const kvmat44& Einheit() {
    static const kvmat44 e = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    return e;
}

// A manager still registered with the views: a closed view must not be drawn into.
bool Angemeldet(tWeltbetrachter* m) {
    talleWeltbetrachter& alle = alleWeltbetrachter();
    for (int32_t i = 0; i < alle.Count; ++i)
        if (alle.BetrachterNr(i) == m) return true;
    return false;
}

bool AnsichtVon(tWeltbetrachter* m, tAMSAnsicht& ansicht) {
    ansicht = {};
    if (!m || !Angemeldet(m) || !AMSAnsichtHolen()) return false;
    return AMSAnsichtHolen()(m, ansicht) && ansicht.Welt;
}

tAMSZiel ZielVon(const tAMSAnsicht& ansicht) {
    tAMSZiel ziel;
    ansicht.Welt->WK_DK2EX(ziel.Abbildung);
    ziel.Drahtwelt = ansicht.Welt->WinWireHandle;
    return ziel;
}

// Draws the ghost into the context, or into one of the manager's window.
bool ZeichnenIn(tWeltbetrachter* m, HDC dc) {
    tAMSAnsicht ansicht;
    if (!gObjekt || !AnsichtVon(m, ansicht)) return false;
    HDC eigener = nullptr;
    if (!dc) {
        if (!ansicht.Fenster) return false;
        dc = eigener = GetDC(ansicht.Fenster);
        if (!dc) return false;
    }
    const int alt = SetROP2(dc, R2_COPYPEN);
    const bool ok = gObjekt->InvertierendDarstellen(dc, ZielVon(ansicht));
    SetROP2(dc, alt);
    if (eigener) ReleaseDC(ansicht.Fenster, eigener);
    return ok;
}

}  // namespace tempobjekte_intern

namespace toi = tempobjekte_intern;

tAMSAnsichtHolen& AMSAnsichtHolen() {
    static tAMSAnsichtHolen holen;
    return holen;
}

tFensterVorgabeHolen& TempFensterVorgabe() {
    static tFensterVorgabeHolen holen;
    return holen;
}

// ---- the ghost ------------------------------------------------------------------------------------------

tTempMobiliar::~tTempMobiliar() {
    ObjektFreigeben();
    BitmapFreigeben();
}

void tTempMobiliar::ObjektFreigeben() {
    if (dasObjekt) kvDelIObj(&dasObjekt, nullptr);
    dasObjekt = nullptr;
}

void tTempMobiliar::BitmapFreigeben() {
    if (dieBitmap) DeleteObject(dieBitmap);
    dieBitmap = nullptr;
    derBitmapBreite = derBitmapHoehe = 0;
}

bool tTempMobiliar::Erzeugen(const tV2& position, bool flag, float dicke, float winkel) {
    neuZuZeichnen = true;
    dieLetzteDicke = dicke;
    if (!ObjektLaden()) return false;
    Plazieren(position, flag, -1, 0, 0, toi::Einheit(), dicke, winkel);
    return true;
}

void tTempMobiliar::InstanzPlatzieren(const tV2& position, float winkel) {
    if (!dasObjekt) return;
    const float c = std::cos(winkel), s = std::sin(winkel);
    const kvmat44 m = {{c, s, 0, 0}, {-s, c, 0, 0}, {0, 0, 1, 0}, {position.x, position.y, 0, 1}};
    kvGeneralSetPosAndTimeOfIObj(dasObjekt, m, 0);
}

void tTempMobiliar::Plazieren(const tV2& position, bool flag, float wert1, float wert2, float wert3, const kvmat44,
                              float dicke, float winkel) {
    if (HatObjekt()) {
        tV2 p = position;
        float w = winkel;
        BerechneTransformationen(p, dicke, wert1, wert2, wert3, flag, w);
        InstanzPlatzieren(p, w);
    }
    neuZuZeichnen = neuZuZeichnen || winkel != derLetzteWinkel || dicke != dieLetzteDicke || wert3 != derLetzteWert3 ||
                    wert2 != derLetzteWert2 || wert1 != derLetzteWert1;
    derLetzteWinkel = winkel;
    dieLetzteDicke = dicke;
    derLetzteWert3 = wert3;
    derLetzteWert2 = wert2;
    derLetzteWert1 = wert1;
}

bool tTempMobiliar::HatObjekt() const {
    std::vector<kviobjtyp*> teile;
    Instanzen(teile);
    return !teile.empty();
}

// The box of all instances; false without one.
bool tTempMobiliar::Ausdehnung(vct3& minimum, vct3& maximum) const {
    std::vector<kviobjtyp*> teile;
    Instanzen(teile);
    bool erste = true;
    for (kviobjtyp* i : teile) {
        vct3 a{}, b{};
        if (!kvGetIObjBBox(i, &a, &b)) {
            VisuFehlerVerwerfen();
            return false;
        }
        if (erste) minimum = a, maximum = b, erste = false;
        minimum = {std::min(minimum.x, a.x), std::min(minimum.y, a.y), std::min(minimum.z, a.z)};
        maximum = {std::max(maximum.x, b.x), std::max(maximum.y, b.y), std::max(maximum.z, b.z)};
    }
    return !erste;
}

bool tTempMobiliar::InstanzenZeichnen(kvworldtyp* welt, HDC dc) const {
    std::vector<kviobjtyp*> teile;
    Instanzen(teile);
    bool ok = !teile.empty();
    for (kviobjtyp* i : teile) {
        kvdrawtyp z{};
        z.iobj = i;
        z.world = welt;
        z.mode = KV_DRAW_DC;
        z.hdc = dc;
        ok = kvDrawIObj(&z) != 0 && ok;
    }
    return ok;
}

// The object seen from above, white on black, its extents enlarged by 1 % filling the picture.
void tTempMobiliar::BitmapErzeugen(const vct3& minimum, const vct3& maximum) {
    BitmapFreigeben();
    const float ex = maximum.x - minimum.x, ey = maximum.y - minimum.y, ez = maximum.z - minimum.z;
    const int32_t breite = static_cast<int32_t>(std::fabs(dieSkalaX) * ex) + 2;
    const int32_t hoehe = static_cast<int32_t>(std::fabs(dieSkalaY) * ey) + 2;
    if (static_cast<int64_t>(breite) * hoehe > toi::kMaxBitmapPixel || ex <= 0 || ey <= 0) return;

    kvworldtyp satz{};
    satz.lookAt = {(minimum.x + maximum.x) / 2, (minimum.y + maximum.y) / 2, (minimum.z + maximum.z) / 2};
    satz.dist = ez + 10;
    satz.eye = {satz.lookAt.x, satz.lookAt.y, satz.lookAt.z + satz.dist};
    satz.up = {0, 1, 0};
    satz.front = 1;
    satz.back = satz.dist + ez + 10;
    satz.umin = -ex / 2 * 1.01f, satz.umax = ex / 2 * 1.01f;
    satz.vmin = -ey / 2 * 1.01f, satz.vmax = ey / 2 * 1.01f;
    satz.vpW = breite, satz.vpH = hoehe;
    satz.projFlags = 1;
    kvworldtyp* welt = nullptr;
    if (!kvNewWorld(&satz, &welt) || !welt) {
        VisuFehlerVerwerfen();
        return;
    }
    HDC speicher = CreateCompatibleDC(nullptr);
    HBITMAP bild = speicher ? CreateBitmap(breite, hoehe, 1, 1, nullptr) : nullptr;
    if (bild) {
        HGDIOBJ altesBild = SelectObject(speicher, bild);
        PatBlt(speicher, 0, 0, breite, hoehe, BLACKNESS);
        HGDIOBJ alterStift = SelectObject(speicher, GetStockObject(WHITE_PEN));
        const bool ok = InstanzenZeichnen(welt, speicher);
        SelectObject(speicher, alterStift);
        SelectObject(speicher, altesBild);
        if (ok) {
            dieBitmap = bild;
            derBitmapBreite = breite;
            derBitmapHoehe = hoehe;
            neuZuZeichnen = false;
        } else {
            DeleteObject(bild);
            VisuFehlerVerwerfen();
        }
    }
    if (speicher) DeleteDC(speicher);
    kvDelWorld(&welt);
}

bool tTempMobiliar::InvertierendDarstellen(HDC dc, const tAMSZiel& ziel) {
    if (!HatObjekt() || !dc) return false;
    const tPlanAbbildung& a = ziel.Abbildung;
    if (!dieBitmap || a.sx != dieSkalaX || a.sy != dieSkalaY) neuZuZeichnen = true;
    dieSkalaX = a.sx;
    dieSkalaY = a.sy;
    vct3 minimum{}, maximum{};
    if (!Ausdehnung(minimum, maximum)) return false;
    if (neuZuZeichnen) BitmapErzeugen(minimum, maximum);
    if (dieBitmap) {
        const int32_t x = static_cast<int32_t>(std::lround((minimum.x + maximum.x) / 2 * a.sx + a.ox - derBitmapBreite / 2.0f));
        const int32_t y = static_cast<int32_t>(std::lround((minimum.y + maximum.y) / 2 * a.sy + a.oy - derBitmapHoehe / 2.0f));
        HDC speicher = CreateCompatibleDC(dc);
        if (!speicher) return false;
        HGDIOBJ alt = SelectObject(speicher, dieBitmap);
        // The picture's white lines invert what lies under them, its black leaves it.
        const COLORREF text = SetTextColor(dc, RGB(0, 0, 0)), grund = SetBkColor(dc, RGB(255, 255, 255));
        const bool ok = BitBlt(dc, x, y, derBitmapBreite, derBitmapHoehe, speicher, 0, 0, SRCINVERT) != 0;
        SetTextColor(dc, text);
        SetBkColor(dc, grund);
        SelectObject(speicher, alt);
        DeleteDC(speicher);
        return ok;
    }
    if (!ziel.Drahtwelt) return false;
    const int alt = SetROP2(dc, R2_NOT);
    const bool ok = InstanzenZeichnen(ziel.Drahtwelt, dc);
    SetROP2(dc, alt);
    if (!ok) VisuFehlerVerwerfen();
    return ok;
}

// ---- windows ----------------------------------------------------------------------------------------------

tTempKFenster::~tTempKFenster() {
    // The instance goes before the window that owns the object it shows.
    ObjektFreigeben();
}

bool tTempKFenster::Bauen(float dicke, float wert1, float wert2, float wert3) {
    ObjektFreigeben();
    derBau.Freigeben();
    tFensterVorgabe v = TempFensterVorgabe() ? TempFensterVorgabe()() : tFensterVorgabe{};
    // A fitting step's sizes replace the window's own.
    if (wert1 > 0) v.Breite = wert1, v.Hoehe = wert2, v.Bruestung = wert3;
    derBau = FensterHandleErzeugen(v.Typ, dicke, 3.5f, v.Breite, v.Hoehe, v.Bruestung);
    ++dieBaue;
    dieBauwerte[0] = wert1, dieBauwerte[1] = wert2, dieBauwerte[2] = wert3;
    derBauDicke = dicke;
    kvobjtyp* objekt = derBau.Handle ? derBau.Handle->objekt3D : nullptr;
    if (!objekt || !kvMakeGeneralIObj(objekt, 0, nullptr, 0, tempobjekte_intern::Einheit(), &dasObjekt) || !dasObjekt) {
        dasObjekt = nullptr;
        VisuFehlerVerwerfen();
        return false;
    }
    if (!kvGetIObjBBox(dasObjekt, &dasLokalMin, &dasLokalMax)) dasLokalMin = dasLokalMax = {};
    tFensterWerte werte;
    FensterWerteHolen(derBau.Handle, werte);
    dieFlags[0] = werte.Bytes[37] != 0;
    dieFlags[1] = werte.Bytes[41] != 0;
    return true;
}

bool tTempKFenster::ObjektLaden() { return Bauen(derBauDicke, -1, 0, 0); }

void tTempKFenster::Plazieren(const tV2& position, bool flag, float wert1, float wert2, float wert3,
                              const kvmat44 matrix, float dicke, float winkel) {
    const bool neu = dicke != derBauDicke || wert1 != dieBauwerte[0] || (wert3 != dieBauwerte[2] && dieFlags[0]) ||
                     (wert2 != dieBauwerte[1] && dieFlags[1]);
    if (neu) Bauen(dicke, wert1, wert2, wert3);
    tTempMobiliar::Plazieren(position, flag, wert1, wert2, wert3, matrix, dicke, winkel);
}

// The window lies along its own x axis: turned onto the wall (the other way round on the other
// side) and centred on the position by its own extents, across the wall as along it.
void tTempKFenster::BerechneTransformationen(tV2& position, float, float, float, float, bool flag, float& winkel) {
    winkel -= tempobjekte_intern::kPi / 2;
    if (flag) winkel += tempobjekte_intern::kPi;
    const float mx = (dasLokalMin.x + dasLokalMax.x) / 2, my = (dasLokalMin.y + dasLokalMax.y) / 2;
    const float c = std::cos(winkel), s = std::sin(winkel);
    position.x -= c * mx - s * my;
    position.y -= s * mx + c * my;
}

// ---- doors --------------------------------------------------------------------------------------------------

tTuerVorgabeHolen& TempTuerVorgabe() {
    static tTuerVorgabeHolen holen;
    return holen;
}

tTempTuer::tTempTuer() : tTempMobiliar(false) {}
tTempTuer::~tTempTuer() = default;

bool tTempTuer::ObjektLaden() {
    dieTuer.reset();
    dieDaten = TempTuerVorgabe() ? TempTuerVorgabe()() : tTuerDaten{};
    tZargenInfo* zarge = ZargeFuerNr(dieDaten.Typ);
    if (zarge) dieTuer = tObjektTuer::Erzeugen(*zarge, dieDaten);
    return dieTuer != nullptr;
}

void tTempTuer::Instanzen(std::vector<kviobjtyp*>& teile) const {
    if (dieTuer) dieTuer->Instanzen(teile);
}

void tTempTuer::BerechneTransformationen(tV2&, float dicke, float, float, float, bool flag, float& winkel) {
    dieTuer->AnTPropsAnpassen(dieDaten, dieDaten.NachInnen ? 0 : 1, dicke);
    if (flag != dieDaten.NachInnen) winkel += tempobjekte_intern::kPi;
}

// As a placed door: mirrored along the wall when hinged on the left, raised by its sill.
void tTempTuer::InstanzPlatzieren(const tV2& position, float winkel) {
    if (!dieTuer) return;
    dieTuer->SetzeXYLT({1, dieDaten.LinksAngeschlagen ? -1.0f : 1.0f, 1}, {position.x, position.y, dieDaten.Bruestung},
                       winkel, true);
}

// ---- wall holes ------------------------------------------------------------------------------------------------

tWandlochVorgabeHolen& TempWandlochVorgabe() {
    static tWandlochVorgabeHolen holen;
    return holen;
}

void tTempWandLoch::Plazieren(const tV2& position, bool flag, float wert1, float wert2, float wert3,
                              const kvmat44 matrix, float dicke, float winkel) {
    tTempMobiliar::Plazieren(position, flag, wert1, wert2, wert3, matrix, dicke, winkel);
    diePosition = position;
    dieSeite = flag;
    dieDicke = dicke;
    derWinkel = flag ? winkel : winkel + tempobjekte_intern::kPi;
}

// The tool's angle points across the wall; the hole runs along it, a quarter turn back.
void tTempWandLoch::Ecken(tV2 ecken[4]) const {
    const tWandlochDaten d = TempWandlochVorgabe() ? TempWandlochVorgabe()() : tWandlochDaten{};
    const float a = derWinkel - tempobjekte_intern::kPi / 2;
    WandlochEcken(d, diePosition, {std::cos(a), std::sin(a)}, dieDicke, ecken);
}

bool tTempWandLoch::InvertierendDarstellen(HDC dc, const tAMSZiel& ziel) {
    if (!dc) return false;
    const tWandlochDaten d = TempWandlochVorgabe() ? TempWandlochVorgabe()() : tWandlochDaten{};
    tV2 e[4];
    Ecken(e);
    const tErsatzZeichnung symbol = WandlochSymbol(e, d.ohneKreuz);
    const tPlanAbbildung& a = ziel.Abbildung;
    const int alt = SetROP2(dc, R2_NOT);
    HGDIOBJ stift = SelectObject(dc, GetStockObject(BLACK_PEN));
    for (const std::vector<tV2>& linie : symbol.Linien) {
        std::vector<POINT> p;
        for (const tV2& q : linie) p.push_back({std::lround(q.x * a.sx + a.ox), std::lround(q.y * a.sy + a.oy)});
        if (p.size() >= 2) Polyline(dc, p.data(), static_cast<int>(p.size()));
    }
    SelectObject(dc, stift);
    SetROP2(dc, alt);
    return true;
}

// ---- the unit ------------------------------------------------------------------------------------------------

tTempMobiliar* TempObjekt() { return toi::gObjekt.get(); }
tWeltbetrachter* TempObjektManager() { return toi::gManager; }
kviobjtyp* TempObjekt3DObjekt() { return toi::gObjekt ? toi::gObjekt->dasObjektHolen() : nullptr; }

void TempObjektFreigeben() {
    // A shown ghost is erased before it goes, so no trace of it stays on screen.
    SetzeAMSManager(nullptr);
    toi::gObjekt.reset();
}

void TempObjektErzeugen(int32_t modus, float wanddicke) {
    TempObjektFreigeben();
    std::unique_ptr<tTempMobiliar> neu;
    if (modus == toi::kModusFenster || modus == toi::kModusFensterAlsTuer)
        neu = std::make_unique<tTempKFenster>(modus == toi::kModusFensterAlsTuer, wanddicke);
    if (modus == toi::kModusWandloch) neu = std::make_unique<tTempWandLoch>();
    if (modus == toi::kModusTuer) neu = std::make_unique<tTempTuer>();
    if (!neu) return;
    try {
        if (!neu->Erzeugen({-1000, -1000}, false, wanddicke, 0)) return;
    } catch (...) {
        return;
    }
    toi::gObjekt = std::move(neu);
}

bool SetzeAMSManager(tWeltbetrachter* manager) {
    const bool gezeichnet = toi::gManager && toi::ZeichnenIn(toi::gManager, nullptr);
    toi::gManager = manager;
    return gezeichnet;
}

bool AMSZeichnen(HDC dc) { return toi::gManager && toi::ZeichnenIn(toi::gManager, dc); }

bool AMSZeichnenFuer(tWeltbetrachter* manager, HDC dc) {
    return manager && manager == toi::gManager && dc && toi::ZeichnenIn(manager, dc);
}

void TempObjektVerschiebenEX(tWeltbetrachter* manager, const tV2& position, bool flag, float wert1, float wert2,
                             float wert3, const kvmat44 matrix, float dicke, float winkel, bool* gezeichnet,
                             bool* geloescht) {
    const bool weg = SetzeAMSManager(manager ? manager : toi::gManager);
    bool da = false;
    if (toi::gObjekt) {
        toi::gObjekt->Plazieren(position, flag, wert1, wert2, wert3, matrix, dicke, winkel);
        da = AMSZeichnen(nullptr);
    }
    if (gezeichnet) *gezeichnet = da;
    if (geloescht) *geloescht = weg;
}

void TempObjektVerschieben(tWeltbetrachter* manager, const tV2& position, bool flag, float dicke, float winkel) {
    TempObjektVerschiebenEX(manager, position, flag, -1, 0, 0, toi::Einheit(), dicke, winkel);
}

void TempFensterFlags(bool& flag1, bool& flag2) {
    auto* f = dynamic_cast<tTempKFenster*>(toi::gObjekt.get());
    flag1 = f && f->Flag1();
    flag2 = f && f->Flag2();
}
