// The tool factory: whenever the construction mode changes, the current tool is destroyed and the
// tool of the new mode and of that mode's input-kind setting is made current. The table is filled
// row by row by the tool families (each registers its own modes), so that no one file has to
// know every tool. Next to it stand the entry points that make one particular tool directly.
#pragma once
#include <cstdint>
#include <functional>

#include "Eingabearten.h"
#include "Werkzeug.h"

class tkvUrmauer;
class tkvSelektierbares;


// What a row of the table is asked with.
struct tWerkzeugwahl {
  int32_t Modus = 0;
  int32_t FensterFlag = 0;   // the manager's window flag (mode 4)
  uint8_t Art = 0;           // the mode's input kind
};
// A row: makes the tool of the mode for the kind; nil when the kind has no tool.
using tWerkzeugZeile = std::function<tkvWerkzeug*(const tWerkzeugwahl& wahl)>;
// Rows for the mode while the clipboard-insertion switch is off, and while it is on.
void WerkzeugZeileEintragen(int32_t modus, tWerkzeugZeile zeile);
void ClipboardZeileEintragen(int32_t modus, tWerkzeugZeile zeile);
bool HatWerkzeugZeile(int32_t modus, bool clipboard);

// What the factory cannot decide itself: the mode the selection wants instead (the standard
// selection keeps it), and the main window's choice of a tool number (mode 60 without a tool).
using tModusFilter = std::function<int32_t(int32_t modus)>;
void BearbeitenModusSetzen(tModusFilter filter);
using tWerkzeugnummerWahl = std::function<void(int32_t nummer)>;
void WerkzeugAuswaehlenSetzen(tWerkzeugnummerWahl wahl);

// Destroys the current tool and makes the mode's tool current (set up); answers it or nil.
tkvWerkzeug* KonstruktionsWerkzeugErzeugen(int32_t modus, int32_t fensterFlag);
// Makes the tool the one current tool and sets it up (nil clears the numeric bar). A creation that
// raises leaves no tool.
tkvWerkzeug* WerkzeugAktivieren(const std::function<tkvWerkzeug*()>& erzeugen);

// Fills the table (once) and hands the factory to the plan managers.
void WerkzeugfabrikInstallieren();
// The rows of the tool families; each family's file fills its own.
void WandwerkzeugeEintragen();
void WandbearbeitungswerkzeugeEintragen();
void AuswahlwerkzeugeEintragen();
void ClipboardwerkzeugeEintragen();
void Element2DClipboardwerkzeugeEintragen();
// The element tools (dimensions, guide lines, 2D elements, texts, openings, stairs, areas, ...).
void ElementwerkzeugeEintragen();
