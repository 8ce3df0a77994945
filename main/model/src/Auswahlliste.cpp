#include "Auswahlliste.h"

namespace auswahlliste {

const tMeldungen& Meldungen(bool combo) {
  static const tMeldungen liste{LB_RESETCONTENT, LB_ADDSTRING, LB_SETITEMDATA, LB_GETITEMDATA, LB_GETCOUNT,
                                LB_GETTEXT,      LB_GETTEXTLEN, LB_SETCURSEL,  LB_GETCURSEL};
  static const tMeldungen kombi{CB_RESETCONTENT, CB_ADDSTRING, CB_SETITEMDATA, CB_GETITEMDATA, CB_GETCOUNT,
                                CB_GETLBTEXT,    CB_GETLBTEXTLEN, CB_SETCURSEL,  CB_GETCURSEL};
  return combo ? kombi : liste;
}

bool Mehrfach(HWND h, bool combo, bool mehrfach) {
  return !combo && mehrfach && (GetWindowLongA(h, GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL));
}

int Fuellen(HWND h, bool combo, bool mehrfach, const std::vector<tEintrag>& eintraege,
            const std::function<bool(void*)>& gewaehlt) {
  if (!h) return -1;
  const tMeldungen& m = Meldungen(combo);
  const bool viele = Mehrfach(h, combo, mehrfach);
  int letzter = -1;
  SendMessageA(h, WM_SETREDRAW, FALSE, 0);
  SendMessageA(h, m.Leeren, 0, 0);
  for (const tEintrag& e : eintraege) {
    const LRESULT i = SendMessageA(h, m.Hinzufuegen, 0, reinterpret_cast<LPARAM>(e.Text.c_str()));
    if (i < 0) continue;
    SendMessageA(h, m.Daten, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(e.Daten));
    if (!gewaehlt || !gewaehlt(e.Daten)) continue;
    if (viele) SendMessageA(h, LB_SETSEL, TRUE, i);
    else SendMessageA(h, m.Aktuell, static_cast<WPARAM>(i), 0);
    letzter = static_cast<int>(i);
  }
  SendMessageA(h, WM_SETREDRAW, TRUE, 0);
  return letzter;
}

std::vector<int> Gewaehlte(HWND h, bool combo, bool mehrfach) {
  std::vector<int> r;
  if (!h) return r;
  const tMeldungen& m = Meldungen(combo);
  if (Mehrfach(h, combo, mehrfach)) {
    const LRESULT n = SendMessageA(h, m.Anzahl, 0, 0);
    for (LRESULT i = 0; i < n; ++i)
      if (SendMessageA(h, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0) r.push_back(static_cast<int>(i));
  } else {
    const LRESULT i = SendMessageA(h, m.AktuellHolen, 0, 0);
    if (i >= 0) r.push_back(static_cast<int>(i));
  }
  return r;
}

void* DatenVon(HWND h, bool combo, int index) {
  const tMeldungen& m = Meldungen(combo);
  if (!h || index < 0 || index >= SendMessageA(h, m.Anzahl, 0, 0)) return nullptr;
  const LRESULT d = SendMessageA(h, m.DatenHolen, static_cast<WPARAM>(index), 0);
  return d == (combo ? CB_ERR : LB_ERR) ? nullptr : reinterpret_cast<void*>(d);
}

}  // namespace auswahlliste
