#pragma once
// The application layer: run options, the headless runner and the automation driver.
#include "platform/app/app_options.h"
#include "platform/app/automation_driver.h"
#include "platform/app/driver_extensions.h"
#include "platform/app/headless_runner.h"
