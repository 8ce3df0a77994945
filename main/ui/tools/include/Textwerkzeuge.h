// The single-click element tools of texts and height marks: the text tool (mode 10) asks for a
// text in the text dialog and places it at the click; the height-mark tools place a level mark
// of their kind at the click (modes 13, 12, 70 and 71).
#pragma once
#include <cstdint>
#include <string>

#include "KWerkzeug.h"
#include "Textelement.h"

// The text dialog: edits font, text, whether the text turns with its building, and the free
// angle; answers 1 for OK. The dialogs install it; without one no text is asked for.
using tTextDialog = int32_t (*)(tTextProps& schrift, std::string& text, uint8_t& mitGebaeude, float& winkel,
                                bool imPlan);
void TextDialogSetzen(tTextDialog dialog);
// The longest text the dialog hands over.
constexpr size_t kTextDialogHoechstlaenge = 16000;
// The main window switches on the display a construction mode needs (texts for mode 10).
using tModusAnzeigeEinschalten = void (*)(uint8_t modus);
void ModusAnzeigeEinschaltenSetzen(tModusAnzeigeEinschalten einschalten);

class tkvKW_Text : public tkvKWerkzeug {
 public:
  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
  bool WMSetCursor(tMBManager* m) override;
  int32_t NumDlgTyp() override { return 32; }
  void KlassifizierenIntern(tNumDialog* dialog) override;
  bool SchnittfangErlaubt() override { return true; }
};

// The raw construction level (kind 0); the other kinds only name theirs.
class tkvKW_KoteRoh : public tkvKWerkzeug {
 public:
  virtual uint8_t meinTyp() { return 0; }
  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
  int32_t NumDlgTyp() override { return 63; }
  void KlassifizierenIntern(tNumDialog* dialog) override;
  bool SchnittfangErlaubt() override { return true; }
};

class tkvKW_KoteFertig : public tkvKW_KoteRoh {
 public:
  uint8_t meinTyp() override { return 1; }
};
class tkvKW_KoteFertigZusatz : public tkvKW_KoteRoh {
 public:
  uint8_t meinTyp() override { return 2; }
};
class tkvKW_KoteRohZusatz : public tkvKW_KoteRoh {
 public:
  uint8_t meinTyp() override { return 3; }
};

void TextwerkzeugeEintragen();
