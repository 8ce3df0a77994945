// The engine's process-wide drawing switches: what the ray tracer turns off while it runs,
// the light-map and texture switches, ghosting and the alternative colours of the lighting.
// One drawing thread at a time, as every drawing entry point assumes.
#include "kvdraw.h"
#include "kvraster.h"

namespace {
int g_lodOff = 0;
int g_facesOff = 0;
int g_lineObjsOff = 0;
int g_lightMaps = 1;
int g_ghost = 0;
int g_textures = 0;
int g_altColours = 0;
kviobjtyp* g_shadowLamp = nullptr;
}  // namespace

void kvSetLodSwitchOff(int off) { g_lodOff = off; }
void kvSetFaceSwitchOff(int off) { g_facesOff = off; }
void kvSetLineObjSwitchOff(int off) { g_lineObjsOff = off; }
int kvLodSwitchOff() { return g_lodOff; }
int kvFaceSwitchOff() { return g_facesOff; }
int kvLineObjSwitchOff() { return g_lineObjsOff; }
void kvSetLightMapSwitch(int on) { g_lightMaps = on; }
int kvLightMapSwitch() { return g_lightMaps; }
void kvSetGhostFlag(int on) { g_ghost = on; }
int kvGhostFlag() { return g_ghost; }
void kvSetTextureSwitch(int on) { g_textures = on; }
int kvTextureSwitch() { return g_textures; }
void kvSetAltColourMode(int on) { g_altColours = on; }
int kvAltColourMode() { return g_altColours; }
void kvSetShadowLampIObj(kviobjtyp* iobj) { g_shadowLamp = iobj; }
kviobjtyp* kvShadowLampIObj() { return g_shadowLamp; }
