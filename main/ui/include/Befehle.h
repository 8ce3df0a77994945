// The main window's command table: every command id of the menus, accelerators and bars with
// the handler that serves it, the blocks of numbered ids handled by index, and the trace and
// error sound through which a run without a user can follow what a command did.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>

class tKVPFenster_Menue;
struct TMessage;

// A handler of the menu layer: the command message and the entry's own value (a display bit,
// a scope, a rotation step; 0 for most).
using tBefehlsHandler = void (tKVPFenster_Menue::*)(TMessage& msg, uint32_t wert);

struct tBefehlseintrag {
  uint16_t Id;
  const char* Name;
  tBefehlsHandler Handler;
  uint32_t Wert;
};

// The entry of an id, nil for ids without a handler. Ids above 8191 have none.
const tBefehlseintrag* BefehlSuchen(uint16_t id);
// The whole table in ascending id order (count through the second argument).
const tBefehlseintrag* BefehlsTabelle(size_t& anzahl);

// A block of numbered ids handled by one operation with the index id - Abzug.
struct tBefehlsbereich {
  uint16_t Erste, Letzte;
  const char* Name;
  uint16_t Abzug;
};
// The blocks in the order they are tested; nil when the id lies in none.
const tBefehlsbereich* BereichSuchen(uint16_t id);

// Every command that reaches a handler or a block passes the trace first: the handler's name,
// the id, the index of a block (the id for plain handlers) and the notify code. A trace that
// answers false keeps the handler from running (a run that only checks the routing).
using tBefehlsspur = std::function<bool(const char* name, uint16_t id, int32_t argument, uint16_t code)>;
void BefehlsspurSetzen(tBefehlsspur spur);
bool BefehlVerfolgen(const char* name, uint16_t id, int32_t argument, uint16_t code);

// The error sound of commands that cannot act now; counted, so that a run without a user sees it.
void Fehlerton();
int32_t FehlertoeneBisher();
