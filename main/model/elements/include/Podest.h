// Landings: a free-shaped plate in one storey. Its outline (with holes) is a generic shape; its
// body is that shape extruded by a thickness, its underside at a height above the storey's
// finished floor. Landings are drawn in plan with hatch and outline, raised into 3D, moved,
// turned, copied, edited and deleted with undo, and stored in their building's landing block.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Elementsammlungen.h"
#include "GenerischeForm.h"
#include "Koerper3D.h"
#include "Liniendaten.h"
#include "Selektierbares.h"

constexpr int32_t PodestTypeInfo = 32;
constexpr int32_t PodestUndoResID = 16998;   // "Podest"
constexpr int32_t kPodestKopf = 671;
constexpr int32_t kPodestKopfMindestens = 399;
constexpr uint32_t kArtPodeste = 0x35FFFE;

// The plate-shape settings record (360 bytes) that landings share with slab shapes and wall
// contour shapes. Kept as bytes: the fields the landing does not use are stored and restored
// unchanged.
struct tSlapShapeInfo {
    static constexpr int32_t kGroesse = 360;
    uint8_t b[kGroesse] = {};

    int32_t Stiftstil() const;
    void Farbe(float rgb[3]) const;
    uint8_t Schraffurstil() const { return b[28]; }
    float Dicke() const;
    float HoeheUeberBoden() const;
    float Winkel() const;
    float Versatz() const;
    uint8_t Seitenart() const { return b[48]; }
    bool LoecherGleich() const { return b[49] != 0; }
    uint8_t* TexProps(int32_t k) { return b + 50 + 47 * k; }
    const uint8_t* TexProps(int32_t k) const { return b + 50 + 47 * k; }

    void SetzeDicke(float d);
    void SetzeHoeheUeberBoden(float h);
    void SetzeWinkel(float w);
    void SetzeSeitenart(uint8_t art) { b[48] = art; }
    bool operator==(const tSlapShapeInfo& o) const;
};
// All zero except thickness 1.0, angle pi/2, side offset 1.0, the two values 0.05, the light map
// {on, 0.015} and five default surfaces.
void SlapShapeInfoVorbelegen(tSlapShapeInfo& info);
// The value at 298 that is not positive takes the one at 288; the light map's density is kept
// within 0.005 .. 0.4 (0.015 when not positive).
void HoeheUndSchichtNormieren(tSlapShapeInfo& info);
// The height the sides add by their slope (side kind 2: tan(90 degrees - angle) x thickness) and
// the side offset (side kind 1); for holes only when the holes flag is set.
float SchraegenHoehe(const tSlapShapeInfo& info, bool fuerLoecher);
float SchraegenVersatz(const tSlapShapeInfo& info, bool fuerLoecher);

// The defaults of new landings.
tSlapShapeInfo& PodestStandardInfo();
tLiniendaten& PodestStandardLinie();

// How landings show in plans: 0 only in the main plan's current storey, 1 always, 2 where the
// view shows the landing's storey.
extern int32_t PodestDarstellung;

class tPodestSammlung;

class tPodest : public tkvInNurEinemGeschossSelektierbares {
public:
    using tkvInNurEinemGeschossSelektierbares::tkvInNurEinemGeschossSelektierbares;

    // New virtual operations, in their slot order.
    virtual void HoleInfo(tSlapShapeInfo& info) = 0;
    virtual tGenericShape* HoleShape() = 0;
    virtual tGenericShape* HoleShapeKopie() = 0;
    virtual bool SetzeShape(tGenericShape* shape, bool neuZeichnen) = 0;
    virtual void SetzeInfo(const tSlapShapeInfo& info, bool neuZeichnen) = 0;

    // Class functions: nil on any failure.
    static tPodest* AusShape(tGenericShape* shape, const tSlapShapeInfo& info, tkvEinGeschoss* geschoss,
                             tMaterialListe* liste, const tLiniendaten& linie);
    static tPodest* AusPolygon(const tSlapShapeInfo& info, const tV2* punkte, int32_t anzahl,
                               tkvEinGeschoss* geschoss, tMaterialListe* liste, const tLiniendaten& linie);
    // From an image: the given storey, else the one of the stored id in the building. The
    // cursor stays where it was (AusSpeicherLaden) or moves past the image (EX).
    static tPodest* AusSpeicherLaden(tSpeicherCursor c, tkvEinGeschoss* geschoss, tovpGebaeude* gebaeude,
                                     std::string& fehler);
    static tPodest* AusSpeicherLadenEX(tSpeicherCursor& c, tkvEinGeschoss* geschoss, tovpGebaeude* gebaeude,
                                       std::string& fehler);
};

class tPodestImpl : public tPodest {
public:
    // Takes the shape over; throws tStillerAbbruch for a nil shape.
    tPodestImpl(tGenericShape* shape, const tSlapShapeInfo& info, int32_t art, tkvEinGeschoss* geschoss,
                tMaterialListe* liste, const tLiniendaten& linie);
    ~tPodestImpl() override;

    tLiniendaten dieLinie;
    tGenericShape* derShape = nullptr;
    tSlapShapeInfo dieInfo;
    tSlapShapeInfo dieGrundInfo;   // the settings before the project's first design variant
    int32_t dieBlobID = 0;

    virtual void RotierenUmRefPunkt(const tV2& punkt, float winkel);

    void HoleInfo(tSlapShapeInfo& info) override { info = dieInfo; }
    tGenericShape* HoleShape() override { return derShape; }
    tGenericShape* HoleShapeKopie() override { return derShape ? derShape->Kopie() : nullptr; }
    bool SetzeShape(tGenericShape* shape, bool neuZeichnen) override;
    void SetzeInfo(const tSlapShapeInfo& info, bool neuZeichnen) override;

    // The edit of the landing dialog's OK: shape (taken over), settings and line record as one
    // undo step of kind 3.
    bool Bearbeiten(tGenericShape* shape, const tSlapShapeInfo& info, const tLiniendaten& linie);
    // The outer contour of the shape's first polygon (empty when the shape gives none).
    std::vector<tV2> Aussenkontur();
    // The body in 3D: the outer contour from the height above the floor up by the thickness.
    kviobjtyp* Instanz3D();
    void BerechneEcken();

    int32_t TypeInfoID() override { return PodestTypeInfo; }
    int32_t UndoResID() override { return PodestUndoResID; }
    bool AllgemeinLoeschenIntern(bool& flag) override;
    tUndoObjekt* ErzeugeUndoObjektIntern(int32_t art) override;
    bool inEigenesGeschossEinfuegen(bool niederreissen, bool mitUndo) override;
    tkvSelektierbares* KopieVonElement(void* geschoss) override;
    bool MehrfachKopierbar() override { return true; }
    bool alsPlanTeilNumerischRotierbar(int32_t) override { return true; }
    bool polyPunkteEditierbar() override { return true; }
    bool polyPunkteLoeschbar() override { return true; }
    bool KannVersatzZ() override { return true; }
    bool KannPositionseingabe() override { return true; }
    bool KannAlsQuelleDienen() override { return false; }
    bool istInnerhalb2(const tAnsichtsKontext* kontext, const tV2& punkt, float toleranz) override;
    bool Sichtbar(const tAnsichtsKontext* kontext) override;
    void EsWurdeUntersuchtan(const tAnsichtsKontext*, const tV2&, float) override {}
    void dasRotationsZentrum(tV2& punkt) override;
    void TransformiereLinear(const tTransformMitDet& t) override;
    void VerschiebeHorizontal(const tV2& d) override;
    // The move as one undo step of kind 2 (the landing's own step keeps the shape's centre).
    void VerschiebeHorizontalMitUNDO(const tV2& d) override;
    void RotiereRelativ(const tV2& zentrum, float winkel) override;
    void MaleInDC(tExtDC* dc, void* ansicht, int32_t modus) override;
    void MaleVerschoben(tExtDC* dc, void* ansicht, const tV2& verschiebung) override;
    void MaleRotiert(tExtDC* dc, void* ansicht, const tV2& zentrum, float winkel) override;
    void MaleInDC2(tExtDC*, void*, int32_t) override {}
    void MalePerWINWIRE(tExtDC*, void*, int32_t) override {}
    bool Exportiere2DEX(tExport2D* exp) override;
    bool EinfuegenNachCtrlV(const tV2& punkt) override;
    bool Hat3DObjekt() override { return true; }

    int32_t nBytesZumSpeichern() override;
    bool inSpeicherSchreiben(tSpeicherCursor& c) override;

    // Snapping: the outer contours' corners and edges.
    void PunktaufPunktfang(const tV2& p);
    void PunktaufStreckefang(const tV2& p);

private:
    tPlattenkoerper derKoerper;
    void KonturMalen(tExtDC* dc, void* ansicht, const std::vector<tV2>& punkte, bool invertierend);
};

// The landings of the project, each knowing its storey; insertion and removal are undo steps.
class tPodestSammlung : public tGlobaleSammlung {
public:
    tPodestSammlung() : tGlobaleSammlung(true, 20, 4, PodestUndoResID) {}
    ~tPodestSammlung() override { FreeAll(); }
    tPodestImpl* PodestNr(int32_t i) const;
    std::vector<tPodestImpl*> ImGeschoss(tkvEinGeschoss* geschoss) const;
    // A landing of the standard settings and line from an outline, inserted as one undo step;
    // nil when it cannot be made.
    tPodestImpl* NeuesPodest(tkvEinGeschoss* geschoss, const tV2* punkte, int32_t anzahl);
    void PunktaufPunktfang(tkvEinGeschoss* geschoss, const tV2& p);
    void PunktaufStreckefang(tkvEinGeschoss* geschoss, const tV2& p);
    // The building's block {12, version 0, count}; an image that cannot be read is skipped.
    bool BlockSchreiben(tovpGebaeude* gebaeude, std::vector<uint8_t>& block);
    bool BlockLesen(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler);
};
tPodestSammlung& AllePodeste();

// Landings drawn, picked, snapped to, raised and stored with their buildings; once at start.
void PodesteAnmelden();
