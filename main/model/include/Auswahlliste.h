// Combo boxes and list boxes whose entries stand for model objects: each entry's item data is the
// object. One filler and one reader serve the storey, building, variant, roof and stair lists.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace auswahlliste {

// The messages of a control kind: the combo box's CB_ ones or the list box's LB_ ones.
struct tMeldungen {
  UINT Leeren, Hinzufuegen, Daten, DatenHolen, Anzahl, Text, TextLaenge, Aktuell, AktuellHolen;
};
const tMeldungen& Meldungen(bool combo);

// A list box that takes several marks: multiple selection asked for and the control made so.
bool Mehrfach(HWND h, bool combo, bool mehrfach);

struct tEintrag {
  std::string Text;
  void* Daten = nullptr;
};

// Empties the control (redraw suspended meanwhile) and adds the entries in order; an entry the
// predicate accepts is chosen: marked in a multiple-selection list box, else made the current
// item. Answers the index of the last entry chosen, -1 for none.
int Fuellen(HWND h, bool combo, bool mehrfach, const std::vector<tEintrag>& eintraege,
            const std::function<bool(void*)>& gewaehlt);

// The indexes of the chosen entries: every marked one of a multiple-selection list box, else
// the current item (none when there is no current item).
std::vector<int> Gewaehlte(HWND h, bool combo, bool mehrfach);
// The item data of an entry; nil outside the list.
void* DatenVon(HWND h, bool combo, int index);

}  // namespace auswahlliste
