// Counting and deleting a storey's openings by kind (windows, doors, wall holes): the "delete
// all windows" commands of the main window work through these, storey by storey; and putting
// back an opening that an undo step took out.
#pragma once
#include <cstdint>
#include <memory>

class tkvMauerliste;
class tkvUrmauer;
class tOeffnungsregister;
class tkvSelektierbaresMitWandoeffnung;

// The openings of the kind (MeinTyp: OeffnungFenster, OeffnungTuer, OeffnungWandloch) over all
// walls of the list; a virtual copy counts with the kind of its source.
int32_t nFTWLs(tkvMauerliste& liste, int32_t typ);

// Deletes every opening of the kind, virtual copies with their sources. selektiertGeloescht
// tells whether one of them was selected. With an undo text resource (> 0) the deletion is one
// undo step under that text, whose undo puts every opening back; without, the openings are
// freed. True when something was deleted; then the walls' plan bodies are cut anew and the
// storey is raised again.
bool LoescheAlleFTWLs(tkvMauerliste& liste, int32_t typ, bool& selektiertGeloescht, int32_t undoResID);

// The wall is about to be deleted: in the other walls the virtual copies of its openings go, and
// for an opening of it that is itself a copy, the source and the source's other copies go. One
// undo step (when recording) puts them back. True when something was deleted.
bool VirtuelleKopienDerMauerLoeschen(tkvUrmauer& mauer);

// Puts back an opening an undo or redo had taken out of the register: rebuilds since then may
// have freed the segments it knew, so it is bound to the faces as they are now. False when it
// no longer fits (then it is gone).
bool OeffnungZurueckbringen(tOeffnungsregister& r, std::unique_ptr<tkvSelektierbaresMitWandoeffnung> o);
