// The cold store's implementation: three sets of objects ordered by address, none owned.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "AdressMenge.h"
#include "Kuehlschrank.h"

// The objects of one kind of change, each at most once.
using tObjSammlung = tAdressMenge<tVerallgemeinertesObjekt>;

class tKuehlschrankImpl : public tKuehlschrank {
 public:
  explicit tKuehlschrankImpl(int32_t kapazitaet);
  tObjSammlung dieReinkommen, dieRauskommen, dieSichVeraendern;

  void Leeren() override;
  bool EsGabVeraenderungen() override;
  void Reinstellen(tVerallgemeinertesObjekt* objekt) override { dieReinkommen.Einfuegen(objekt); }
  void Rausholen(tVerallgemeinertesObjekt* objekt) override { dieRauskommen.Einfuegen(objekt); }
  void DraussenBleiben(tVerallgemeinertesObjekt* objekt) override { dieSichVeraendern.Einfuegen(objekt); }
  void ShapesErweitern(void* shapeA, void* shapeB, bool& flag, bool zuA, tShapeRueckruf rueckruf,
                       void* daten) override;
  bool BraucheOffscreenBuffer(const void* sicht) override;
  void RaeumeNeuZuordnen() override;
};

// A new store sized for about n objects; nil when it cannot be made.
tKuehlschrank* KuehlschrankErzeugen(int32_t n);

// The roof-face freezer's hook: takes the flag of ShapesErweitern and answers whether it holds.
using tDachflaechenKuehlschrank = std::function<bool(bool flag)>;
void DachflaechenKuehlschrankSetzen(tDachflaechenKuehlschrank hook);
// The exterior views' draw lists are discarded whenever a store is emptied.
using tAussenansichtenVerwerfen = std::function<void()>;
void AussenansichtenVerwerfenSetzen(tAussenansichtenVerwerfen hook);
