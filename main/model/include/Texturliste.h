// The texture list of a placed 3D object: one slot per texture of its template, each holding
// the engine texture handle the instance is drawn with (nil: the slot draws untextured).
// Textures themselves (loading, sharing, the texture manager) are not part of this program's
// build yet, so slots are only ever empty or filled by callers that own their handles.
#pragma once
#include <cstdint>
#include <vector>

#include "BPObjekt.h"
#include "kvobj.h"

class tTexturliste : public TBPObject {
public:
    explicit tTexturliste(int32_t anzahl = 0);

    int32_t Anzahl() const { return static_cast<int32_t>(dieHandles.size()); }
    // Grows the list to n slots (never shrinks it).
    void AufnTexturenErweitern(int32_t n);
    // The engine's handle array (one entry per slot, then a closing nil), nil for no slots.
    kvtextyp** Handles();
    // Slot n (1-based); nil outside the list.
    kvtextyp* TexturNr(int32_t n) const;
    bool TexturErsetzen(int32_t n, kvtextyp* textur);
    void TexturlisteUebernehmen(const tTexturliste& quelle);

private:
    std::vector<kvtextyp*> dieHandles;
    std::vector<kvtextyp*> dieEngineliste;
};
