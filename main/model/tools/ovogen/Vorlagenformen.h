// The shapes of the program's internal templates (selection-box grips and 3D cursors), written
// as engine object files. Each shape is made of boxes centred on the origin of its model.
#pragma once

// Writes the internal template files into the folder; false at the first failure.
// Runs in a process of its own: it builds its objects outside the engine's builders.
bool InterneVorlagenSchreiben(const char* ordner);
