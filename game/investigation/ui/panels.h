#pragma once
// The investigation panels of the game screen are members of frmGame; their builders live here.
#include "frmgame.h"
