#pragma once

#include "engine/scene/TypeRegistry.h"

namespace bw::content {

// The game's part of the type table, one per subsystem, in the order RegisterGameTypes runs them
// (derived types name their base, so the vehicle package's types come first).
void RegisterFlowTypes(TypeRegistry& types);     // level controller, stage volumes, loading
void RegisterMenuTypes(TypeRegistry& types);     // main menu, level select, progress, the crow
void RegisterTruckTypes(TypeRegistry& types);    // truck controller, cab, instruments, knob
void RegisterTerrainTypes(TypeRegistry& types);  // mud wheels and surfaces
void RegisterSceneHelperTypes(TypeRegistry& types);  // content's sounds, spawn points, tyre posing
void RegisterCraneTypes(TypeRegistry& types);        // tree search, hook and winch, loose trees
void RegisterCameraTypes(TypeRegistry& types);       // the truck camera rig and the tree fade
void RegisterLanguageTypes(TypeRegistry& types);     // the string table, its fonts, translated labels
void RegisterDialogueTypes(TypeRegistry& types);     // the typed story lines and their triggers
void RegisterTutorialTypes(TypeRegistry& types);     // tutorials, story events and their lines
void RegisterAdTypes(TypeRegistry& types);           // the ad manager and single ad placements
void RegisterAmbientTypes(TypeRegistry& types);      // path cameras, road signs, scenery life, frame rates
void RegisterStartTypes(TypeRegistry& types);        // start screen, music, play-time tip and pause panels

}  // namespace bw::content
