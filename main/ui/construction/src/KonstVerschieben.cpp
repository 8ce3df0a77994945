// The construction manager's side of a drag: which mover a press gets, how the messages reach
// it and how the drag ends.
#include <exception>

#include "Gebautesverschieber.h"
#include "Hilfslinien.h"
#include "Hilfslinienverschieber.h"
#include "KameraVerschieber.h"
#include "Kameras.h"
#include "KonstMBManager.h"
#include "LinealVerschieber.h"
#include "Mauerverschieber.h"
#include "Segment.h"
#include "Meldungsprotokoll.h"
#include "Pickliste.h"
#include "Schornstein.h"
#include "Speicherabbild.h"
#include "Stuetze.h"
#include "Textelement.h"
#include "Textverschieber.h"
#include "Polygonverschieber.h"
#include "Selektion.h"
#include "Selektierbares.h"
#include "Undo.h"
#include "Verschieber.h"

namespace konstverschieben_intern {

// A mover that cannot copy what it drags gives no drag.
template <class V, class E>
tkvVerschieber* Verschieber(tkvKonstMBManager* m, E* element, POINT druckPixel) {
  try {
    return new V(m, element, druckPixel);
  } catch (const tStillerAbbruch&) {
    return nullptr;
  }
}

}  // namespace konstverschieben_intern

bool AenderungMitUndoRueckfall(const char* anlass, const std::function<void()>& aenderung) {
  tUndoschritte* schritte = DieUndoschritte();
  const int32_t vorher = schritte ? schritte->Position : 0;
  const int32_t anzahl = schritte ? schritte->Count : 0;
  const int32_t tiefe = schritte ? schritte->Tiefe : 0;
  std::string grund;
  try {
    aenderung();
    return true;
  } catch (const std::exception& e) {
    grund = e.what();
  } catch (...) {
    grund = "unbekannter Fehler";
  }
  if (schritte) {
    // Steps left open by the failure (nested ones too) are closed, then everything recorded
    // since is undone.
    while (schritte->Tiefe > tiefe && schritte->derAktuelleSchritt) {
      tUndoObjekt* s = schritte->derAktuelleSchritt;
      schritte->BeendeSchritt(s, true);
    }
    if (schritte->Count != anzahl || schritte->Position != vorher) {
      UndoAusfuehren(1);
      schritte->RedoVerwerfen();
    }
  }
  const std::string text = std::string(anlass) + ": " + grund;
  MeldungUmleiten(text.c_str(), nullptr, 0);
  return false;
}

void tkvKonstMBManager::StarteKONSTVerschieben(const tV2& druckWelt, POINT druckPixel, bool ctrl) {
  derVerschieber = nullptr;
  NachZiehenAllesNeu = true;
  if (LinealZiehen) {
    // The ruler's part under the press decides its mover.
    derVerschieber = LinealVerschieberErzeugen(this, derLinealTeil, derLinealTab, druckPixel);
    if (derVerschieber) NachZiehenAllesNeu = derVerschieber->nachVerschiebenAllesNeu();
  } else if (AlleSelektiertenSindMasse() && dasGepickteElement) {
    // Several dimensions and nothing else: the one under the press moves them all.
    derVerschieber = ElementVerschieber(dasGepickteElement, druckPixel);
  } else if (dasGepickteElement && dasGepickteElement->istVerschiebbar()) {
    tV2 ecken[4];
    dasGepickteElement->HoleEcken(ecken, nullptr);
    if (auto* kamera = dynamic_cast<tKonstKamera*>(dasGepickteElement)) {
      // A camera: the part under the press decides the drag.
      const tAnsichtsKontext kontext = AnsichtsKontextVon(Sichtinfo());
      kamera->Bestimmebereich(&kontext, druckWelt, InverserMassstab());
      derVerschieber = KameraVerschieberBestimmen(this, druckPixel, kamera);
      if (derVerschieber) NachZiehenAllesNeu = derVerschieber->nachVerschiebenAllesNeu();
    } else if (auto* segment = dynamic_cast<tkvSegment*>(dasGepickteElement)) {
      // A wall face: Ctrl asks the wall how it may move, else the whole wall follows the mouse.
      derVerschieber = MauerVerschieberWaehlen(this, segment, druckPixel, druckWelt, ctrl);
    } else if (auto* stuetze = dynamic_cast<tovStuetze*>(dasGepickteElement)) {
      derVerschieber = new tovStuetzenVerschieber(this, stuetze, druckPixel);
      NachZiehenAllesNeu = false;
    } else if (auto* kamin = dynamic_cast<tovSchornstein*>(dasGepickteElement)) {
      derVerschieber = new tovSchornsteinVerschieber(this, kamin, druckPixel);
      NachZiehenAllesNeu = false;
    } else if (auto* linie = dynamic_cast<tkvHilfslinie*>(dasGepickteElement)) {
      derVerschieber = konstverschieben_intern::Verschieber<tkvHilfslinienVerschieber>(this, linie, druckPixel);
      NachZiehenAllesNeu = false;
    } else if (auto* text = dynamic_cast<tkvText*>(dasGepickteElement)) {
      derVerschieber = konstverschieben_intern::Verschieber<tkvTextVerschieber>(this, text, druckPixel);
    } else {
      // Any other element probes the press first (which part of it is hit) and then chooses.
      const tAnsichtsKontext kontext = AnsichtsKontextVon(Sichtinfo());
      dasGepickteElement->EsWurdeUntersuchtan(&kontext, druckWelt, InverserMassstab());
      derVerschieber = ElementVerschieber(dasGepickteElement, druckPixel);
    }
    SelektiereElement(dasGepickteElement, false);
    if (HWND w = static_cast<HWND>(hWindow())) UpdateWindow(w);
  }
  if (derVerschieber) Zustand |= kMBVerschieben;
  else Zustand &= static_cast<uint16_t>(~kMBVerschieben);
}

tkvVerschieber* tkvKonstMBManager::ElementVerschieber(tkvSelektierbares* element, POINT druckPixel) {
  tKonstVerschiebeManager manager(this);
  auto* v = static_cast<tkvVerschieber*>(element->BestimmeVerschieber(&manager, druckPixel.x, druckPixel.y));
  if (v) NachZiehenAllesNeu = v->nachVerschiebenAllesNeu();
  return v;
}

bool tkvKonstMBManager::AlleSelektiertenSindMasse() const {
  constexpr int32_t kMassArt = 21;   // dimensions and angle dimensions
  const tKSelektion* s = KSelektion();
  return s && s->nSelektierte() > 1 && s->SelektierteTypeInfoID(kMassArt);
}

void tkvKonstMBManager::StarteKONSTVerschiebenEX(tkvVerschieber* verschieber) {
  derVerschieber = verschieber;
  if (verschieber) {
    NachZiehenAllesNeu = verschieber->nachVerschiebenAllesNeu();
  } else {
    NachZiehenAllesNeu = false;
    MessageBeep(MB_ICONHAND);
  }
  if (HWND w = static_cast<HWND>(hWindow())) UpdateWindow(w);
  if (verschieber) Zustand |= kMBVerschieben;
  else Zustand &= static_cast<uint16_t>(~kMBVerschieben);
}

void tkvKonstMBManager::BeendeKONSTVerschieben(bool abbrechen) {
  constexpr uint16_t kEnde = kMBVerschieben | kMBLinks | kMBRechts;
  if (Zustand & kMBVerschieben) {
    tkvVerschieber* v = derVerschieber;
    derVerschieber = nullptr;
    Zustand &= static_cast<uint16_t>(~kEnde);
    if (daslGepickteElement) SelektiereElement(daslGepickteElement, false);
    if (v) {
      if (abbrechen) {
        v->Abbrechen();
        AllesNeu();
      } else {
        if (!NachZiehenAllesNeu && dasGepickteElement) dasGepickteElement->SelbstInvalidieren();
        // A failing mover leaves the model as it was; the drag ends all the same.
        AenderungMitUndoRueckfall("Verschieben", [v] { v->FINISH(); });
        if (NachZiehenAllesNeu) AllesNeu();
        else if (dasGepickteElement) dasGepickteElement->SelbstInvalidieren();
      }
      delete v;
    }
  }
  Zustand &= static_cast<uint16_t>(~kEnde);
  derVerschieber = nullptr;
}

bool tkvKonstMBManager::VerschieberLButtonDown(TMessage&) {
  if (!derVerschieber) return false;
  derVerschieber->lButtonDown();
  return true;
}

bool tkvKonstMBManager::VerschieberLButtonUp(TMessage&) { return derVerschieber && derVerschieber->lButtonUp(); }

void tkvKonstMBManager::VerschieberRButtonDown(TMessage&) {
  if (derVerschieber) derVerschieber->rButtonDown();
}

bool tkvKonstMBManager::VerschieberRButtonUp(TMessage&) { return derVerschieber && derVerschieber->rButtonUp(); }

bool tkvKonstMBManager::VerschieberSetCursor() { return !derVerschieber || derVerschieber->WMSetCursor(); }

bool tkvKonstMBManager::VerschieberFangpunktOderModus(const tV2& p, bool punktNehmen) {
  if (!derVerschieber) return false;
  derVerschieber->AendereFangpunktOderModus(p, punktNehmen);
  return true;
}
