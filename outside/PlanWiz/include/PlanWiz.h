// PlanWiz.dll: the project and floor-plan assistants, loaded by name when the user asks for one.
#pragma once
#ifdef PLANWIZ_BUILD
#  define PLANWIZ_API extern "C" __declspec(dllexport)
#else
#  define PLANWIZ_API extern "C" __declspec(dllimport)
#endif

// Builds a new project in the calling program (its main window must be of this process).
PLANWIZ_API void ProjektAssistent();
using PFN_ProjektAssistent = void (*)();
// Draws a floor plan into the current plan; this assistant offers none and changes nothing.
PLANWIZ_API void GrundrissAssistent();
using PFN_GrundrissAssistent = void (*)();
