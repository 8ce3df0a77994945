// The viewing lists of a view and the AVI buttons of the view bar.
#include "AVISteuerung.h"

#include <windows.h>

#include "Viewleiste.h"

namespace avisteuerung_intern {

tAVISteuerung* gAVIView = nullptr;  // the one view whose list records or plays
bool gStop = false;                 // ends a running replay
bool gWiedergabe = false;           // a replay runs: views refuse to close

// Index of an AVI button in the enabling bits.
int Index(uint16_t meldung) { return meldung - viewleiste::kAVIAnfang; }

// Masks of the buttons a running action leaves to the user.
constexpr uint32_t kAufnahmeMaske = 1554;
constexpr uint32_t kWiedergabeMaske = 530;

bool EscapeGedrueckt() { return (GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0; }

// One queued message per frame keeps the program alive while a replay runs.
void EineNachrichtVerarbeiten() {
  MSG m;
  if (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    if (m.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(m.wParam));
      gStop = true;
      return;
    }
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
}

}  // namespace avisteuerung_intern

tAVISteuerung* tAVISteuerung::AVIView() { return avisteuerung_intern::gAVIView; }
bool tAVISteuerung::WiedergabeLaeuft() { return avisteuerung_intern::gWiedergabe; }
bool tAVISteuerung::StopGesetzt() { return avisteuerung_intern::gStop; }

tAVISteuerung::~tAVISteuerung() {
  if (avisteuerung_intern::gAVIView == this) avisteuerung_intern::gAVIView = nullptr;
  LSTDateiSchliessen(liste_);
}

void tAVISteuerung::Knoepfe(int ueberspringen, uint32_t maske) {
  if (tSymbolleiste* leiste = wirt_.Viewleiste()) AVIKnoepfe(*leiste, ueberspringen, maske, liste_ != nullptr);
}

void tAVISteuerung::Druecken(uint16_t meldung, bool unten) {
  if (tSymbolleiste* leiste = wirt_.Viewleiste()) AVIKnopfDruecken(*leiste, meldung, unten);
}

void tAVISteuerung::AVIKnoepfeAufStartwerte() {
  Knoepfe(-1, AVIMaske(zustand_));
  Druecken(viewleiste::kAVIPause, pause_);
}

void tAVISteuerung::WirdAVIView() {
  tAVISteuerung*& aktuell = avisteuerung_intern::gAVIView;
  if (aktuell && aktuell != this) aktuell->AVIAktionAbschliessen(false, true);
  aktuell = this;
}

void tAVISteuerung::AVIAktionAbschliessen(bool listeFreigeben, bool knoepfeZuruecksetzen) {
  using namespace viewleiste;
  Druecken(kAVIPause, false);
  if (knoepfeZuruecksetzen)
    for (uint16_t m : {kAVIAufnahme, kAVIAlsAVI, kAVIPlayHardware, kAVIPlay}) Druecken(m, false);
  if (zustand_ == 2 || zustand_ == 3) AVIStoppen(liste_.get());
  if (listeFreigeben) {
    LSTDateiSchliessen(liste_);
    Druecken(kAVIAuswerfen, false);
  }
  zustand_ = liste_ ? 1 : 0;
  pause_ = false;
  if (liste_) liste_->Pausiert = false;
  avisteuerung_intern::gStop = true;
}

void tAVISteuerung::AVIautomatischSTOP(bool zuruecksetzen) {
  if (avisteuerung_intern::gAVIView != this) return;
  AVIAktionAbschliessen(false, zuruecksetzen);
  avisteuerung_intern::gAVIView = nullptr;
}

void tAVISteuerung::MacheAVIPause() {
  if (zustand_ == 2 || zustand_ == 3) Meldung(viewleiste::kAVIPause, true);
}

bool tAVISteuerung::LSTDateiladen(const std::string& name) {
  const DWORD a = GetFileAttributesA(name.c_str());
  if (name.empty() || a == INVALID_FILE_ATTRIBUTES || (a & FILE_ATTRIBUTE_DIRECTORY)) return false;
  AVIAktionAbschliessen(true, true);
  if (!LSTDateiOeffnen(liste_, name)) return false;
  listenname_ = name;
  zustand_ = 1;
  AVIKnoepfeAufStartwerte();
  Spulen(viewleiste::kAVIAnfang);
  return true;
}

bool tAVISteuerung::ViewingAufnehmen(const ViewWeltDaten& welt) {
  return zustand_ == 2 && !pause_ && ViewingAufzeichnen(liste_.get(), welt, -1, -1);
}

bool tAVISteuerung::BildZeigen(bool nurAktuelles) {
  ViewWeltDaten welt;
  if (!liste_ || !wirt_.WeltHolen(welt)) return false;
  double zeit = 0;
  const bool gezeigt = nurAktuelles ? AktuellesViewingZeigen(liste_.get(), welt, zeit)
                                    : ViewingAbspielen(liste_.get(), welt, zeit, 0);
  if (gezeigt) wirt_.WeltSetzenUndRendern(welt);
  return gezeigt;
}

void tAVISteuerung::Auswerfen(bool an) {
  wirt_.WalkBeenden();
  AVIAktionAbschliessen(true, true);
  if (an) {
    const std::string name = wirt_.ListeWaehlen(listenname_);
    if (!name.empty() && LSTDateiOeffnen(liste_, name)) {
      listenname_ = name;
      zustand_ = 1;
      AVIKnoepfeAufStartwerte();
      Spulen(viewleiste::kAVIAnfang);
      return;
    }
  }
  AVIKnoepfeAufStartwerte();
}

void tAVISteuerung::Aufnehmen(bool an) {
  wirt_.WalkBeenden();
  AVIAktionAbschliessen(false, false);
  if (an && AVIAufnahmeStarten(liste_.get())) {
    zustand_ = 2;
    WirdAVIView();
    Knoepfe(avisteuerung_intern::Index(viewleiste::kAVIAufnahme), avisteuerung_intern::kAufnahmeMaske);
    return;
  }
  AVIAktionAbschliessen(false, true);
  AVIKnoepfeAufStartwerte();
}

void tAVISteuerung::AVIPlay(bool an) {
  using namespace avisteuerung_intern;
  if (!wirt_.Perspektivmanager()) return;
  if (!an) {
    gStop = true;
    return;
  }
  AVIAktionAbschliessen(false, false);
  if (!AVIWiedergabeStarten(liste_.get())) {
    AVIAktionAbschliessen(false, true);
    AVIKnoepfeAufStartwerte();
    return;
  }
  WirdAVIView();
  Knoepfe(Index(viewleiste::kAVIPlay), kWiedergabeMaske);
  wirt_.SteuerelementeSperren(true);
  zustand_ = 3;
  AbspielSchleife();
  wirt_.SteuerelementeSperren(false);
  if (!pause_) {
    AVIAktionAbschliessen(false, true);
    AVIKnoepfeAufStartwerte();
  }
}

void tAVISteuerung::AbspielSchleife() {
  using namespace avisteuerung_intern;
  gStop = false;
  gWiedergabe = true;
  HCURSOR alt = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  bool ende = false;
  while (!gStop && !pause_) {
    if (!BildZeigen(false)) {
      ende = true;
      break;
    }
    if (EscapeGedrueckt()) {
      gWiedergabe = false;
      AVIautomatischSTOP(true);
      break;
    }
    EineNachrichtVerarbeiten();
  }
  gWiedergabe = false;
  SetCursor(alt);
  if (ende) {
    AVIStoppen(liste_.get());
    zustand_ = 1;
  }
}

void tAVISteuerung::Spulen(uint16_t meldung) {
  using namespace viewleiste;
  wirt_.WalkBeenden();
  pause_ = false;
  Druecken(kAVIPause, false);
  if (meldung == kAVIAnfang) AVIZurueck(liste_.get(), true);
  else if (meldung == kAVIZurueck) AVIZurueck(liste_.get(), false);
  else AVIVorwaerts(liste_.get(), false);
  BildZeigen(true);
}

void tAVISteuerung::ZumEnde() {
  wirt_.WalkBeenden();
  pause_ = false;
  Druecken(viewleiste::kAVIPause, false);
  AVIVorwaerts(liste_.get(), true);
  BildZeigen(true);
}

bool tAVISteuerung::Meldung(uint32_t meldung, bool an) {
  using namespace viewleiste;
  switch (meldung) {
    case kAVIAuswerfen: Auswerfen(an); return true;
    case kAVIAufnahme: Aufnehmen(an); return true;
    case kAVIPlay: AVIPlay(an); return true;
    case kAVIPlayHardware:
      // Without a hardware viewer the replay runs in the view itself.
      AVIPlay(an);
      return true;
    case kAVIAlsAVI:
      // Writing a video needs a compressor the program does not offer: the list is rewound and
      // the action finished, as after a cancelled video.
      wirt_.WalkBeenden();
      AVIAktionAbschliessen(false, false);
      if (an) AVIZurueck(liste_.get(), true);
      AVIAktionAbschliessen(false, true);
      AVIKnoepfeAufStartwerte();
      return true;
    case kAVIStop:
      if (zustand_ == 2) {
        AVIAktionAbschliessen(false, true);
        AVIKnoepfeAufStartwerte();
      } else if (zustand_ == 3) {
        avisteuerung_intern::gStop = true;
      }
      return true;
    case kAVIPause:
      pause_ = an;
      if (zustand_ == 2) AVIPauseSetzen(liste_.get(), an);
      else if (zustand_ == 3 && !an) AVIPlay(true);
      return true;
    case kAVIVerzoegerung: {
      int32_t bilder = 15;
      ViewWeltDaten welt;
      if (zustand_ == 2 && wirt_.VerzoegerungErfragen(bilder) && bilder > 0 && wirt_.WeltHolen(welt))
        NViewingsAufzeichnen(liste_.get(), welt, bilder, -1, -1);
      return true;
    }
    case kAVIAnfang:
    case kAVIZurueck:
    case kAVIVor: Spulen(static_cast<uint16_t>(meldung)); return true;
    case kAVIEnde: ZumEnde(); return true;
    default: return false;
  }
}
