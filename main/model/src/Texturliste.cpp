#include "Texturliste.h"

tTexturliste::tTexturliste(int32_t anzahl) { AufnTexturenErweitern(anzahl); }

void tTexturliste::AufnTexturenErweitern(int32_t n) {
  if (n > Anzahl()) dieHandles.resize(static_cast<size_t>(n), nullptr);
}

kvtextyp** tTexturliste::Handles() {
  if (dieHandles.empty()) return nullptr;
  // The engine reads the array while the instance lives: it is rebuilt only when asked.
  dieEngineliste.assign(dieHandles.begin(), dieHandles.end());
  dieEngineliste.push_back(nullptr);
  return dieEngineliste.data();
}

kvtextyp* tTexturliste::TexturNr(int32_t n) const {
  if (n < 1 || n > Anzahl()) return nullptr;
  return dieHandles[static_cast<size_t>(n - 1)];
}

bool tTexturliste::TexturErsetzen(int32_t n, kvtextyp* textur) {
  if (n < 1 || n > Anzahl()) return false;
  dieHandles[static_cast<size_t>(n - 1)] = textur;
  return true;
}

void tTexturliste::TexturlisteUebernehmen(const tTexturliste& quelle) {
  AufnTexturenErweitern(quelle.Anzahl());
  for (int32_t i = 1; i <= quelle.Anzahl(); ++i) TexturErsetzen(i, quelle.TexturNr(i));
}
