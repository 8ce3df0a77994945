// The rooms block of a building's file: one record per persistent room of every storey, each a
// 392-byte header followed by the room's texts. Records are found again, after the walls were
// read and the rooms rebuilt, by the storey's id and the key the walls' segments carried.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Speicherabbild.h"

class tPersistenterRaum;
class tkvMauerliste;

constexpr int32_t PersRaumKopfGroesse = 392;
constexpr int32_t PersRaumMindestKopf = 24;
constexpr int32_t RaeumeblockKopfGroesse = 12;

// Bytes one record writes, and the record itself (storey id: the wall list's).
int32_t PersRaumBytes(tPersistenterRaum& p);
bool PersRaumSchreiben(tPersistenterRaum& p, int32_t geschossID, tSpeicherCursor& c);

int32_t RaeumeblockBytes(const std::vector<tkvMauerliste*>& listen);
bool RaeumeblockSchreiben(const std::vector<tkvMauerliste*>& listen, tSpeicherCursor& c);
// Reads a whole block: every record is checked before any is taken, so a damaged block changes
// nothing (false, the reason in fehler). Records whose storey or key matches nothing are skipped.
// genommen: how many records found their room.
bool RaeumeblockLesen(const std::vector<tkvMauerliste*>& listen, tSpeicherCursor& c, std::string& fehler,
                      int32_t* genommen = nullptr);
