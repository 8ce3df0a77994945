// The program's view window: an MDI child of the main window showing the project through the
// manager of its display mode.
#pragma once
#include "kvMDIFenster.h"

#include <cstdint>
#include <vector>

class tKVPView : public tkvFenstermitParasiten {
 public:
  // `nummer` is the view's number in the frame's count; it names the window.
  tKVPView(TWindowsObject* hauptfenster, uint8_t ansichtsart, int32_t nummer,
           tGlobaleMBDaten* globaleDaten = nullptr);
  int32_t Nummer = 0;

  int32_t aktuellerSchnitt() override { return AktiverSchnitt; }
  int32_t AktiverSchnitt = 0;  // index of the section world the section managers show
  void Done() override;
  // Asks the main window first: closing the last view closes the project, which the user may
  // refuse in the save question.
  bool CanClose() override;

  // The view's state stored with the project: the 179-byte file status that the main window
  // lists, and the view's own image in the desktop chunk.
  std::vector<uint8_t> DateiStatus();
  int32_t nByteZumSpeichern();
  std::vector<uint8_t> inSpeicher();
  // Takes a stored status and image back (placement, worlds, display mode, section).
  void AusDateiStatus(const std::vector<uint8_t>& status, const std::vector<uint8_t>& bild);

 protected:
  tMBManager* MBManagerErzeugen(uint8_t modus, uint8_t art) override;
};

// True when the window is a view window of the program's view class.
bool IstKVPView(TWindowsObject* fenster);
