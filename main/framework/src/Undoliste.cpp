// The undo and redo list under the tool bar's undo buttons.
#include "Undoliste.h"

#include "OwlApp.h"
#include "Undo.h"

#include <algorithm>
#include <cstdio>

namespace undoliste {

constexpr int kListe = 512;
constexpr int kStatus = 513;
constexpr DWORD kSchrittAbstand = 100;  // ms between steps while the cursor rests at an edge

int StatusText(int32_t n, bool redo) {
  if (n <= 0) return 16934;
  if (n == 1) return redo ? 16938 : 16937;
  return redo ? 16936 : 16935;
}

RECT Client(HWND w) {
  RECT r{};
  if (w) GetClientRect(w, &r);
  return r;
}

}  // namespace undoliste

// ---- the list ---------------------------------------------------------------------------------

void tUndoRedoListBox::SetupWindow() {
  tListBox::SetupWindow();
  tUndoListenQuelle quelle = UndoListenQuelle(Redo ? 1 : 0);
  if (!quelle) return;
  const int32_t art = Redo ? 1 : 0;
  Fuellen([quelle, art](int32_t n, char* text, LPARAM& daten, int32_t groesse) {
    tUndoObjekt* schritt = nullptr;
    if (!quelle(n, text, art, schritt, groesse)) return false;
    daten = 0;
    return true;
  });
}

// ---- the window -------------------------------------------------------------------------------

tFensterMitUndoliste::tFensterMitUndoliste(TWindowsObject* wirt, tKnopfMitUndoPalette* knopf, bool redo)
    : tDialogWithExternalChild(wirt, MAKEINTRESOURCEA(kUndolistenVorlage), 0),
      derKnopf(knopf),
      dieUndoRedoListBox(new tUndoRedoListBox(this, undoliste::kListe, redo)),
      Redo(redo) {}

tFensterMitUndoliste* tFensterMitUndoliste::Create(tKnopfMitUndoPalette* knopf, bool redo) {
  tFenstermitParasiten* wirt = knopf && knopf->dieLeiste ? knopf->dieLeiste->derWirt : nullptr;
  if (!wirt || !wirt->WindowHandle) return nullptr;
  tFensterMitUndoliste* fenster = nullptr;
  try {
    fenster = new tFensterMitUndoliste(wirt, knopf, redo);
  } catch (...) {
    return nullptr;
  }
  TWindowsObject* gemacht = nullptr;
  if (TApplication* app = Application()) {
    gemacht = app->MakeWindow(fenster);  // frees the object when it fails
  } else if (fenster->CreateIt()) {
    gemacht = fenster;
  } else {
    TWindowsObject::Free(fenster);
  }
  if (!gemacht || !gemacht->WindowHandle) return nullptr;
  ShowWindow(gemacht->WindowHandle, SW_SHOWNA);
  return fenster;
}

void tFensterMitUndoliste::SetupWindow() {
  tDialogWithExternalChild::SetupWindow();
  SetWindowLongA(WindowHandle, GWL_STYLE, GetWindowLongA(WindowHandle, GWL_STYLE) | WS_CLIPSIBLINGS);
  if (derKnopf) {
    SetWindowPos(WindowHandle, HWND_TOP, derKnopf->Bereich.left, derKnopf->Bereich.bottom + 2, 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE);
  }
  ListeEinpassen();
  const int noetig = dieUndoRedoListBox->GroessteBreite();
  const RECT liste = undoliste::Client(dieUndoRedoListBox->WindowHandle);
  if (noetig > liste.right) {
    RECT w;
    GetWindowRect(WindowHandle, &w);
    SetWindowPos(WindowHandle, nullptr, 0, 0, w.right - w.left + noetig - liste.right, w.bottom - w.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ListeEinpassen(false);
  }
  StatusAnzeigen();
  SetTimer(WindowHandle, kUndolistenTimer, 100, nullptr);
}

void tFensterMitUndoliste::ListeEinpassen(bool wachsen) {
  HWND liste = dieUndoRedoListBox->WindowHandle;
  HWND text = GetItemHandle(undoliste::kStatus);
  if (!liste) return;
  RECT c = undoliste::Client(WindowHandle);
  RECT t{};
  if (text) GetWindowRect(text, &t);
  const int texthoehe = text ? t.bottom - t.top : 0;
  const int listenhoehe = wachsen ? c.bottom : c.bottom - texthoehe;
  MoveWindow(liste, 0, 0, c.right, listenhoehe, TRUE);
  // The list box rounds its height to whole entries: the text goes below what it really took.
  RECT l;
  GetWindowRect(liste, &l);
  const int unten = l.bottom - l.top;
  if (text) MoveWindow(text, 0, unten, c.right, texthoehe, TRUE);
  if (!wachsen) return;
  RECT w;
  GetWindowRect(WindowHandle, &w);
  SetWindowPos(WindowHandle, nullptr, 0, 0, w.right - w.left, w.bottom - w.top + (unten + texthoehe - c.bottom),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void tFensterMitUndoliste::Update(POINT p) {
  HWND liste = dieUndoRedoListBox->WindowHandle;
  const RECT c = undoliste::Client(WindowHandle);
  if (!PtInRect(&c, p) || !liste) {
    N = 0;
  } else {
    POINT q = p;
    MapWindowPoints(WindowHandle, liste, &q, 1);
    RECT bereich = undoliste::Client(liste);
    const int zeile = static_cast<int>(SendMessageA(liste, LB_GETITEMHEIGHT, 0, 0));
    bereich.bottom -= zeile;
    const int32_t anzahl = dieUndoRedoListBox->GetCount();
    if (PtInRect(&bereich, q)) {
      const int32_t i = dieUndoRedoListBox->ItemFromPoint(q);
      if (i >= 0 && i < anzahl) N = i + 1;
    } else {
      // At the list's edges the choice moves one step at a time, so the list scrolls.
      const DWORD jetzt = GetTickCount();
      if (jetzt - LetzterAutoSchritt >= undoliste::kSchrittAbstand) {
        LetzterAutoSchritt = jetzt;
        N = q.y < 0 ? std::max(N - 1, 0) : std::min(N + 1, anzahl);
      }
    }
  }
  StatusAnzeigen();
}

void tFensterMitUndoliste::StatusAnzeigen() {
  HWND liste = dieUndoRedoListBox->WindowHandle;
  if (liste) {
    SendMessageA(liste, LB_SETSEL, FALSE, -1);
    if (N > 0) {
      SendMessageA(liste, LB_SELITEMRANGEEX, 0, N - 1);
      SendMessageA(liste, LB_SETCARETINDEX, N - 1, FALSE);
    } else {
      SendMessageA(liste, LB_SETTOPINDEX, 0, 0);
    }
  }
  char vorlage[128], text[160];
  if (!ResTextLaden(vorlage, sizeof vorlage, undoliste::StatusText(N, Redo))) vorlage[0] = 0;
  if (snprintf(text, sizeof text, vorlage, static_cast<int>(N)) < 0) snprintf(text, sizeof text, "%s", vorlage);
  SetItemText(undoliste::kStatus, text);
}

void tFensterMitUndoliste::Dispatch(uint32_t number, TMessage& msg) {
  if (number == WM_TIMER && msg.WParam == kUndolistenTimer) {
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(WindowHandle, &p);
    Update(p);
  }
  tDialogWithExternalChild::Dispatch(number, msg);
}

// ---- the button -------------------------------------------------------------------------------

tKnopfMitUndoPalette::~tKnopfMitUndoPalette() { ListeSchliessen(); }

void tKnopfMitUndoPalette::ListeSchliessen() {
  if (!dasFEnster) return;
  tFensterMitUndoliste* f = dasFEnster;
  dasFEnster = nullptr;
  if (f->WindowHandle) KillTimer(f->WindowHandle, kUndolistenTimer);
  TWindowsObject::Free(f);
}

void tKnopfMitUndoPalette::StarteEroberung(POINT p) {
  tDruckknopf::StarteEroberung(p);
  dasFEnster = tFensterMitUndoliste::Create(this, ZeigtRedo());
}

void tKnopfMitUndoPalette::SetzeEroberungfort(POINT p) {
  tDruckknopf::SetzeEroberungfort(p);
  if (!dasFEnster || !dasFEnster->WindowHandle || !dieLeiste) return;
  MapWindowPoints(dieLeiste->hWindow(), dasFEnster->WindowHandle, &p, 1);
  dasFEnster->Update(p);
}

bool tKnopfMitUndoPalette::Innerhalb(POINT p) const {
  if (tDruckknopf::Innerhalb(p)) return true;
  if (!dasFEnster || !dasFEnster->WindowHandle || !dieLeiste) return false;
  RECT r;
  GetWindowRect(dasFEnster->WindowHandle, &r);
  ClientToScreen(dieLeiste->hWindow(), &p);
  return PtInRect(&r, p);
}

void tKnopfMitUndoPalette::MeldungAbsetzen() {
  if (!dasFEnster || dasFEnster->N <= 0) return;
  SendeMeldung(Eigenschaften.Meldung, static_cast<uint16_t>(dasFEnster->N), (Status & ksSenden) != 0, 0);
}

void tKnopfMitUndoPalette::BeendeEroberung(POINT p) {
  tDruckknopf::BeendeEroberung(p);
  ListeSchliessen();
  Invalidieren();
}
