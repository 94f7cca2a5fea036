/*
 * Passes mission progress on to DataManager, which holds the active missions; the component keeps
 * no progress itself.
 */
#include "data/mission_manager.h"

#include "data/data_manager.h"

namespace cr {

void MissionManager::Awake() {
    if (!Instance()) eng::InstanceSlot<MissionManager>::Set(this);
}

void MissionManager::AssignTasks(std::string name, int finishNum) {
    DataManager::Instance().AssignTasks(name, finishNum);
}

}  // namespace cr
