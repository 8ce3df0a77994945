// The roof timber interface's internals shared between its sources: member names and geometry
// for the lists, and the files that file members carry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DachElemente.h"
#include "DachStruktur.h"

int32_t DadaZadBalkenBezeichnungSuchen(const char* name);
// The list kind of a member, its section in metres and its solids; 0 for members not listed.
int32_t DadaZadBalkenGeometrie(const DACH_Balken& b, double* breite, double* dicke, DachPolyListen* l);
// Extent of the solids along their local x, cm; -1000 without solids.
double DadaZadBalkenLaenge(const DachPolyListen& l);

// A member's file path: a name beginning with '>' lies below the installation (two folders up
// from the settings file), any other is taken as given.
std::string DadaZadDateiPfad(const std::string& name);
// Reads the file a name gives into a file member's block (name length, name, content length,
// content); false when there is no such file or it is empty.
bool DadaZadDateiLesen(const std::string& name, std::vector<uint8_t>* block);
// Writes a file member's content back. Files that come with project data only ever land below
// the library's private work folder: a '>' name keeps its relative part, any other name only
// its file name, and a name that climbs out with ".." is refused. 1 when written.
int DadaZadDateiBalkenSchreiben(const DACH_Balken& b);
std::string DadaZadArbeitsordner();
