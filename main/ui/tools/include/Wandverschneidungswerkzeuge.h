// The wall junction tools of mode 32: kind 9 picks a wall end and lets the user order the walls
// overlapping it in the wall polygon dialog, which fixes how they cut each other; kind 10 shows
// the walls that carry a junction and offers to delete it or to order it anew.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>

#include "Wandbearbeitungswerkzeuge.h"
#include "WallPolyPrompt.h"

class tkvKW_WandKnotenpunkte : public tkvKW_WandBearbeitenProto {
 public:
  // gebunden: only this wall may be used (the selected-wall command).
  explicit tkvKW_WandKnotenpunkte(tkvUrmauer* gebunden = nullptr);
  uint8_t Gebunden = 0;
  uint8_t AmStartGewaehlt = 0;
  tkvUrmauer* selMauer = nullptr;

  int32_t Art() override { return 9; }
  void Zeichnen(HDC dc, tMBManager* m, const RECT* bereich) override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
};

class tkvKW_WandKnotenpunkteBearbeiten : public tkvKW_WandBearbeitenProto {
 public:
  tkvKW_WandKnotenpunkteBearbeiten();
  ~tkvKW_WandKnotenpunkteBearbeiten() override;
  int32_t Art() override { return 10; }
  void Zeichnen(HDC dc, tMBManager* m, const RECT* bereich) override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
};

// The selected-wall command: the entering tool bound to the wall, made current.
tkvWerkzeug* WandKnotenpunkteWerkzeugErzeugen(tkvUrmauer* mauer);

// The end square of the wall: thickness long, at its start or its end.
void WandEndquadrat(const tkvUrmauer* wand, bool amAnfang, tV2 (&quadrat)[4]);
// Orders the walls at the wall's end through the dialog and records the junction as one undo
// step; false when the dialog was cancelled or is missing.
bool WandverschneidungBearbeiten(tkvUrmauer* wand, bool amAnfang);
// Dissolves the wall's junction as one undo step.
bool WandverschneidungLoeschen(tkvUrmauer* wand);
// The popup commands of the editing tool: 3134 deletes, 3135 edits the junction of the wall the
// last click remembered.
constexpr int32_t kBefehlVerschneidungLoeschen = 3134;
constexpr int32_t kBefehlVerschneidungBearbeiten = 3135;
void WandverschneidungBefehl(int32_t befehl);

// The dialog: bound by name from the dialog library when first needed; tests put their own.
using tWandPolyPrompt = std::function<int32_t(HWND parent, int32_t anzahl, tWallPolyItem* items)>;
void WandPolyPromptSetzen(tWandPolyPrompt prompt);
// The popup menu of the editing tool: answers the chosen command or 0. Tests put their own.
using tVerschneidungsMenue = std::function<int32_t(tMBManager* m)>;
void VerschneidungsMenueSetzen(tVerschneidungsMenue menue);
