// The shapes of the program's internal templates (selection-box grips and 3D cursors) and of the
// standard door catalogue, written as engine object files. Each shape is made of boxes in the
// coordinates of its model.
#pragma once
#include <string>
#include <vector>

struct Quader {
    float mitte[3];
    float groesse[3];
};

struct Form {
    const char* datei;
    const char* name;
    float farbe[3];
    std::vector<Quader> quader;
};

// Writes one shape as an object file; false when the engine refuses it.
// Runs in a process of its own: it builds its objects outside the engine's builders.
bool FormSchreiben(const Form& f, const std::string& pfad);

// Writes the internal template files into the folder; false at the first failure.
bool InterneVorlagenSchreiben(const char* ordner);

// Writes the standard door catalogue (a frame and its leaf) into the folder; false at the first
// failure.
bool StandardTuerenSchreiben(const char* ordner);
