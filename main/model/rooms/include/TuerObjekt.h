// The 3D object of a catalogue door: a group of up to three placed instances, the frame and the
// leaves of its two leaf rows, made from the frame's catalogue entry. The group is placed in the
// wall as a whole; its parts lie in the door's own coordinates (x across the wall towards the
// side the door opens to, y along the wall, z up from the sill), fitted to the door's width,
// height, wall thickness and opening angles.
//
// Catalogue objects are modelled with x along the wall and y across it, and the object files
// hold them centred and turned half round: every part is therefore turned a quarter round into
// the door's coordinates, and its extents are read with x and y exchanged.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "VerallgemeinertesObjekt.h"

class tObjektinstanz;
class tZargenInfo;
class tBlattInfo;
struct tTuerDaten;
struct kviobjtyp;

class tObjektTuer : public tVerallgemeinertesObjekt {
public:
    // The door of the frame entry with the leaves the properties choose; nil when not even one
    // part can be made (no template, no engine object).
    static std::unique_ptr<tObjektTuer> Erzeugen(tZargenInfo& info, const tTuerDaten& daten);
    ~tObjektTuer() override;

    tZargenInfo* dasInfo = nullptr;   // not owned
    // Frame, leaf 1, leaf 2 (each may be nil); owned.
    std::array<tObjektinstanz*, 3> dieTeile{};
    // The catalogue entries the leaves were made from (for their own hinge offsets).
    std::array<tBlattInfo*, 2> dieBlattInfos{};

    // Fits frame and leaves to the properties for a wall of thickness dicke; k picks the frame's
    // shift along the wall (0 opening inwards, 1 outwards).
    void AnTPropsAnpassen(const tTuerDaten& daten, int32_t k, float dicke);
    // The engine instances of the parts, for the storey's scene.
    void Instanzen(std::vector<kviobjtyp*>& instanzen) const;
    int32_t AnzahlTeile() const;

    void AktualisierePosition() override;

private:
    explicit tObjektTuer(tZargenInfo& info) : dasInfo(&info) {}
    // Places part i in the door's coordinates (scales and angle as the door sees them).
    void TeilSetzen(int32_t i, const tV3& skalen, const tV3& position, float winkel);
    void TeileNachziehen();
};

// Extents of a part in the door's coordinates: across the wall, along it, up.
tV3 TuerteilAusdehnung(const tObjektinstanz& teil);
