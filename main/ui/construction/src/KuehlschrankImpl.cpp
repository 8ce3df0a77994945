#include "KuehlschrankImpl.h"

#include <algorithm>
#include <new>

#include "VerallgemeinertesObjekt.h"

namespace kuehlschrank_intern {
tDachflaechenKuehlschrank g_dachflaechen;
tAussenansichtenVerwerfen g_aussenansichten;

// Hands every object of the set to the callback with the shape; a failing call skips its object.
void Erweitern(const tObjSammlung& s, void* shape, tKuehlschrank::tShapeRueckruf rueckruf, void* daten) {
  if (!shape || !rueckruf) return;
  for (int32_t i = 0; i < s.Count(); ++i) {
    try {
      rueckruf(daten, s.At(i), shape);
    } catch (...) {
      // the next object goes on
    }
  }
}

bool Angezeigt(const tObjSammlung& s, const void* sicht) {
  for (int32_t i = 0; i < s.Count(); ++i)
    if (s.At(i)->Anzuzeigen(sicht)) return true;
  return false;
}
}  // namespace kuehlschrank_intern

namespace ksi = kuehlschrank_intern;

tKuehlschrankImpl::tKuehlschrankImpl(int32_t kapazitaet)
    : dieReinkommen(kapazitaet), dieRauskommen(kapazitaet), dieSichVeraendern(kapazitaet) {}

void tKuehlschrankImpl::Leeren() {
  dieReinkommen.Leeren();
  dieRauskommen.Leeren();
  dieSichVeraendern.Leeren();
  if (ksi::g_aussenansichten) ksi::g_aussenansichten();
}

bool tKuehlschrankImpl::EsGabVeraenderungen() {
  return dieReinkommen.Count() + dieRauskommen.Count() + dieSichVeraendern.Count() > 0;
}

void tKuehlschrankImpl::ShapesErweitern(void* shapeA, void* shapeB, bool& flag, bool zuA, tShapeRueckruf rueckruf,
                                        void* daten) {
  ksi::Erweitern(dieRauskommen, shapeA, rueckruf, daten);
  ksi::Erweitern(dieSichVeraendern, zuA ? shapeA : shapeB, rueckruf, daten);
  ksi::Erweitern(dieReinkommen, shapeB, rueckruf, daten);
  flag = ksi::g_dachflaechen ? ksi::g_dachflaechen(flag) && flag : false;
}

bool tKuehlschrankImpl::BraucheOffscreenBuffer(const void* sicht) {
  return ksi::Angezeigt(dieRauskommen, sicht) || ksi::Angezeigt(dieSichVeraendern, sicht);
}

void tKuehlschrankImpl::RaeumeNeuZuordnen() {
  for (int32_t i = 0; i < dieSichVeraendern.Count(); ++i) dieSichVeraendern.At(i)->BerechneRaeume();
  for (int32_t i = 0; i < dieRauskommen.Count(); ++i) dieRauskommen.At(i)->BerechneRaeume();
}

tKuehlschrank* KuehlschrankErzeugen(int32_t n) {
  try {
    return new tKuehlschrankImpl(std::max(20, n + 1));
  } catch (...) {
    return nullptr;
  }
}

void DachflaechenKuehlschrankSetzen(tDachflaechenKuehlschrank hook) { ksi::g_dachflaechen = std::move(hook); }
void AussenansichtenVerwerfenSetzen(tAussenansichtenVerwerfen hook) { ksi::g_aussenansichten = std::move(hook); }
