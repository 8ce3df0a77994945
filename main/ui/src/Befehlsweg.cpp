// How a command reaches the main window's handler: the shortcut lock, the context-help mode,
// the blocks of numbered ids handled by index, then the command table. The notify code travels
// unchanged, so a handler tells a menu command (0) from an accelerator or a quiet command (1).
#include "Befehle.h"
#include "Hauptfenster.h"
#include "Kameras.h"
#include "Perspektive.h"
#include "Planansicht.h"
#include "Hilfe.h"
#include "Kurzinfo.h"
#include "MBManager.h"
#include "Projekt.h"
#include "StartoptionenDialog.h"
#include "Vorschau3D.h"
#include "ZuletztGeoeffnet.h"

namespace befehlsweg_intern {

tBefehlsspur gSpur;
int32_t gFehlertoene = 0;

constexpr uint16_t kMakroErste = 2643, kMakroLetzte = 2848;
constexpr uint16_t kRauminfoErste = 2514, kRauminfoHilfeLetzte = 2546;
constexpr int32_t kRauminfoHilfethema = 15890;
constexpr uint16_t kHoechsteTabellenId = 8191;

// The macro host's menu items, bound by name from the loaded interface library.
using tKvConWMCommand = void (*)(int32_t code, int32_t id);
void MakroBefehl(uint16_t code, uint16_t id) {
  HMODULE conn = GetModuleHandleA("ovConn.dll");
  auto f = conn ? reinterpret_cast<tKvConWMCommand>(reinterpret_cast<void (*)()>(GetProcAddress(conn, "kvConWMCommand")))
                : nullptr;
  if (f) f(code, id);
}

}  // namespace befehlsweg_intern

void BefehlsspurSetzen(tBefehlsspur spur) { befehlsweg_intern::gSpur = std::move(spur); }

bool BefehlVerfolgen(const char* name, uint16_t id, int32_t argument, uint16_t code) {
  return !befehlsweg_intern::gSpur || befehlsweg_intern::gSpur(name, id, argument, code);
}

void Fehlerton() {
  ++befehlsweg_intern::gFehlertoene;
  MessageBeep(MB_ICONHAND);
}

int32_t FehlertoeneBisher() { return befehlsweg_intern::gFehlertoene; }

bool tKVPFenster_Menue::ShortCutsSperren(bool an) {
  ShortCutsGesperrt = an;
  return an;
}

void tKVPFenster_Menue::Dispatch(uint32_t number, TMessage& msg) {
  if (number == WM_COMMAND) {
    WMCommand(msg);
    return;
  }
  tKVPBasisFenster::Dispatch(number, msg);
}

void tKVPFenster_Menue::WMCommand(TMessage& msg) {
  namespace in = befehlsweg_intern;
  const uint16_t id = msg.WParamLo();
  const uint16_t code = msg.WParamHi();
  const bool vonSteuerelement = msg.LParam != 0;
  if (code == 1 && ShortCutsGesperrt) return;
  tHilfeManager* hilfe = Hilfemanager();
  if (hilfe && hilfe->inHilfe()) {
    if (id >= in::kMakroErste && id <= in::kMakroLetzte && MakroHatHilfe(id)) {
      BeendeHilfezyklus();
      return;
    }
    if (id >= in::kRauminfoErste && id <= in::kRauminfoHilfeLetzte) {
      hilfe->KontextHilfe(in::kRauminfoHilfethema);
      BeendeHilfezyklus();
      return;
    }
    // Every other id becomes the topic the help shows.
  } else if (!vonSteuerelement && BereichAusfuehren(id, code, msg)) {
    return;
  }
  // The help window's share: the tips go, and in help mode the help manager takes the command.
  KurzinfoVerbergen();
  if (hilfe && hilfe->WMCommand(msg)) return;
  if (vonSteuerelement) {
    tKVPBasisFenster::Dispatch(WM_COMMAND, msg);
    return;
  }
  if (id > in::kHoechsteTabellenId) {
    DefWndProc(msg);
    return;
  }
  const tBefehlseintrag* e = BefehlSuchen(id);
  if (!e) {
    // No handler here: the framework's routing (the focused window's handlers, else nothing).
    tKVPBasisFenster::Dispatch(WM_COMMAND, msg);
    return;
  }
  if (BefehlVerfolgen(e->Name, id, id, code)) (this->*(e->Handler))(msg, e->Wert);
}

bool tKVPFenster_Menue::BereichAusfuehren(uint16_t id, uint16_t code, TMessage&) {
  const tBefehlsbereich* b = BereichSuchen(id);
  if (!b) return false;
  const uint16_t n = static_cast<uint16_t>(id - b->Abzug);
  if (!BefehlVerfolgen(b->Name, id, n, code)) return true;
  switch (b->Erste) {
    case 817: CMDateiNr(n); break;
    case 849: cmExportNr(n); break;
    case 881: cmExport3DNr(n); break;
    case 2643: befehlsweg_intern::MakroBefehl(code, id); break;
    case 3252: cmIconChangeNr(n); break;
    case 1072:
      if (tGlobaleKamerasImpl* k = GlobaleKameras()) k->WMCommand(id, AktuellerMBManager(false));
      break;
    case 2161: cmGeschossNR(n); break;
    case 2229: cmGebaeudeNR(n); break;
    case 2268: cmEinheitNR(n); break;
    // Room templates, room-info reports and variants list nothing while their lists are not
    // part of the program: every index lies past the end.
    default: break;
  }
  return true;
}

// ---- handlers of the routing itself -----------------------------------------------------------------

void tKVPFenster_Menue::OhneZiel(TMessage&, uint32_t piepen) {
  // The element, library or dialog this command serves is not part of the program: the command
  // changes nothing (a dialog that cannot be shown counts as cancelled).
  if (piepen) Fehlerton();
}

void tKVPFenster_Menue::cmWerkzeugEinziehen(TMessage&, uint32_t werkzeug) {
  auto* f = dynamic_cast<tKVPFenster*>(this);
  if (!f || !AktuellesProjekt()) return;
  // As the construction bar's button would: the button shows the tool, then the tool starts.
  f->WerkzeugAuswaehlen(static_cast<int32_t>(werkzeug));
}

void tKVPFenster_Menue::cmAnzeige3DPreview(TMessage&, uint32_t) { K3DPreviewToggle(); }

void tKVPFenster_Menue::Rahmenbefehl(TMessage& msg, uint32_t) {
  // Help, window arrangement and the framework's own commands.
  tKVPBasisFenster::Dispatch(kCommandRouting + msg.WParamLo(), msg);
}

void tKVPFenster_Menue::ExZwilling(TMessage& msg, uint32_t zwilling) {
  const tBefehlseintrag* e = BefehlSuchen(static_cast<uint16_t>(zwilling));
  if (e) (this->*(e->Handler))(msg, e->Wert);
}

void tKVPFenster_Menue::cmKameraLaden(TMessage&, uint32_t) {
  tGlobaleKamerasImpl* k = GlobaleKameras();
  if (!k || !k->KameraLaden(AktuellerMBManager(false))) Fehlerton();
}

void tKVPFenster_Menue::cmBildSpeichern(TMessage&, uint32_t) {
  // The plan saves what it draws, the 3D views their rendering.
  tMBManager* m = AktuellerMBManager(false);
  if (auto* plan = dynamic_cast<tkv2DMBManager*>(m)) plan->BildSpeichern(false);
  else if (auto* perspektive = dynamic_cast<tkvMBManager*>(m)) perspektive->BildSpeichern();
  else Fehlerton();
}

void tKVPFenster_Menue::CMUmschaltF1(TMessage&, uint32_t) {
  StarteHilfezyklus();
  SetCursor(HilfeCursor());
}

void tKVPFenster_Menue::Escape() {
  Vollbild = 0;
  // The current manager stops what it is doing, also in a minimised view.
  if (tMBManager* m = AktuellerMBManager(false)) m->Escape();
  if (ImHilfemodus()) BeendeHilfezyklus();
}

void tKVPFenster_Menue::CMEscape(TMessage&, uint32_t) { Escape(); }

void tKVPFenster_Menue::CMBeenden(TMessage&, uint32_t) { CloseWindow(); }

void tKVPFenster_Menue::cmNeuesFenster(TMessage&, uint32_t) {
  // The new view takes the kind of the active one.
  NeueView(3);
}

void tKVPFenster_Menue::cmStartoptionen(TMessage&, uint32_t) { StartoptionenDialog(1); }

void tKVPFenster_Menue::cmBubblehelp(TMessage&, uint32_t) { KurzinfoArtSchalten(0, !KurzinfoArtAn(0)); }

void tKVPFenster_Menue::cmBubblehelpInAnsichten(TMessage&, uint32_t) { KurzinfoArtSchalten(1, !KurzinfoArtAn(1)); }

void tKVPFenster_Menue::cmExportNr(uint16_t n) {
  // After the program's 13 formats come the export library's.
  constexpr uint16_t kEigene = 13;
  if (!AktuellesProjekt() || n < kEigene || n - kEigene >= ExportFormatAnzahl()) return;
  PlanExportieren(n - kEigene);
}

void tKVPFenster_Menue::cmExport3DNr(uint16_t) {
  // The 3D exports need a 3D view's engine world, which the views do not build yet.
}

void tKVPFenster_Menue::cmIconChangeNr(uint16_t) {
  // The icon sets (small, large, classic) are bitmaps the program does not ship yet.
}
