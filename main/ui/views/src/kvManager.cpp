#include "kvManager.h"

void tkvMBManager::lButtonPicken(POINT p, const tV3& welt) {
  tMBManager::lButtonPicken(p, welt);
  ObjektePickenBeimDruck(*this, p);
}
