// The room planning tools place prefabricated rooms from the current room template, with the
// template's anchor point at the cursor; the free variant starts the room-planning manager's own
// cycle instead unless Shift is held. The external click tool hands one click in the plan to a
// macro that asked for it.
#pragma once
#include <functional>
#include <string>

#include "KWerkzeug.h"

// What the tools need of the room planning: the current template, its preview and the placing
// of a room. The room planning fills it; unset entries mean no template.
struct tRaumplanungDienste {
  // Forgets the current template and its preview manager (the preview is erased).
  std::function<void()> VorlageVerwerfen;
  std::function<bool(int32_t anker)> AnkerPasst;
  std::function<void(tkvKonstMBManager* m, const tV2& p, int32_t anker)> VorschauZeigen;
  std::function<void()> VorschauLoeschen;
  std::function<bool()> VorlagePlatzierbar;
  // Places a room of the template at the point (the template's dialog unless Ctrl is held);
  // true when one was inserted.
  std::function<bool(tkvKonstMBManager* m, const tV2& p, int32_t anker, bool strg)> RaumPlatzieren;
};
tRaumplanungDienste& RaumplanungDienste();

// The anchor index of room placement: which reference point of the template lies at the cursor.
int32_t& Raumanker();
// The main window's command that toggles both wall ends: in room planning it moves the anchor on.
void RaumankerWeiterschalten();

class tkvKW_Raumplanung : public tkvKWerkzeug {
 public:
  tkvKW_Raumplanung();
  ~tkvKW_Raumplanung() override;
  int32_t NumDlgTyp() override { return 0; }
  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override;

 protected:
  // Places a room at the point and ends the single-step cycle; the tool returns to step 0.
  void RaumSetzen(tMBManager* m, const tV2& p, int32_t anker, bool ctrl);
  uint8_t derFang = 0;
};

class tkvKW_RaumplanungFIX : public tkvKW_Raumplanung {
 public:
  void FangpunktBewegtIntern(tMBManager* m) override;
  void AendereFangpunktOderModus(tMBManager* m, const tV2& p, bool punktNehmen) override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
};

class tkvKW_RaumplanungFrei : public tkvKW_Raumplanung {
 public:
  void FangpunktBewegtIntern(tMBManager* m) override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
};

// ---- one click for a macro ----------------------------------------------------------------------------
// The request of a macro for one click: pending until the final answer. An intermediate answer
// (the click) remembers the point; the final answer (the tool going away) reports the clicked
// point, or the world origin as not valid when there was none, and ends the request.
void EinKlickAnfordern(const std::string& statustext);
bool EinKlickAusstehend();
const std::string& EinKlickStatustext();
void EinKlickAntworten(const tV2& p, bool gueltig, bool zwischen);
// Where the final answer goes (the automation server; tests install their own).
using tEinKlickEmpfaenger = void (*)(float x, float y, int32_t gueltig);
void EinKlickEmpfaengerSetzen(tEinKlickEmpfaenger empfaenger);

class tkvk_ExternalHidden : public tkvKWerkzeug {
 public:
  tkvk_ExternalHidden();
  ~tkvk_ExternalHidden() override;
  void Einrichten() override {}
  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override;
  void xyMausInfo(tMBManager* m, const tV2& p) override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
};

void RaumplanungswerkzeugeEintragen();
