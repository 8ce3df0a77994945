// The kinds of mouse-button manager that a view window holds, one per display mode: plan,
// parallel 3D, perspective, plan and 3D from below, sections, construction plan and the
// construction plan's 3D-from-above view.
#pragma once
#include "MBManager.h"
#include "Objektpicken.h"
#include "Perspektive.h"
#include "Planansicht.h"

#include "Parallelansichten.h"
