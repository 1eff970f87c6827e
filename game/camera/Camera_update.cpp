#include "game/camera/Camera_update.h"
