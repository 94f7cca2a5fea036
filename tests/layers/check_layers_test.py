#!/usr/bin/env python3
"""The layer check on small source trees: each case adds one include to a clean tree and expects the
check to name it (or, for the clean tree and allowed includes, to pass)."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check_layers.py")

# folder -> (CMakeLists.txt, files)
TREE = {
    "platform/core": ("add_library(platform_core object.cpp)\n", ["object.cpp", "object.h"]),
    "platform/render": ("add_library(platform_render mesh.cpp)\ntarget_link_libraries(platform_render PUBLIC platform_core)\n",
                        ["mesh.cpp", "mesh.h"]),
    "platform/app": ("add_library(platform_app runner.cpp)\n"
                     "target_link_libraries(platform_app PUBLIC platform_core PRIVATE platform_render)\n",
                     ["runner.cpp", "runner.h"]),
    "shell": ("add_library(shell bus/bus.cpp)\ntarget_link_libraries(shell PUBLIC platform_app)\n",
              ["bus/bus.cpp", "bus/bus.h"]),
    "services/guide": ("add_library(services_guide guide.cpp)\ntarget_link_libraries(services_guide PUBLIC shell)\n",
                       ["guide.cpp", "guide.h"]),
    "runner": ("add_library(game_runner road.cpp)\ntarget_link_libraries(game_runner PUBLIC shell services_guide)\n",
               ["road.cpp", "road.h"]),
    "contest": ("add_library(game_contest rules.cpp)\ntarget_link_libraries(game_contest PUBLIC shell services_guide)\n",
                ["rules.cpp", "rules.h"]),
}


class CheckLayers(unittest.TestCase):
    def run_check(self, extra_file, include):
        with tempfile.TemporaryDirectory() as repo:
            for folder, (cmake, files) in TREE.items():
                os.makedirs(os.path.join(repo, "src", folder, "bus"), exist_ok=True)
                with open(os.path.join(repo, "src", folder, "CMakeLists.txt"), "w") as f:
                    f.write(cmake)
                for name in files:
                    with open(os.path.join(repo, "src", folder, name), "w") as f:
                        f.write('#pragma once\n' if name.endswith(".h") else "")
            # Both features share the tutorial state of the services layer.
            for user in ("contest/rules.cpp", "runner/road.cpp"):
                with open(os.path.join(repo, "src", user), "w") as f:
                    f.write('#include "services/guide/guide.h"\n')
            if extra_file:
                with open(os.path.join(repo, "src", extra_file), "a") as f:
                    f.write(f'#include "{include}"\n')
            out = subprocess.run([sys.executable, CHECK, repo], capture_output=True, text=True)
            return out.returncode, out.stdout

    def test_allowed_includes_pass(self):
        cases = [
            (None, None),
            ("runner/road.cpp", "platform/core/object.h"),  # passed on through public links
            ("runner/road.cpp", "shell/bus/bus.h"),  # a layer below
            ("contest/rules.h", "services/guide/guide.h"),  # the shared layer under the features
            ("platform/app/runner.cpp", "platform/render/mesh.h"),  # its own private link
        ]
        for where, include in cases:
            with self.subTest(where=where, include=include):
                code, out = self.run_check(where, include)
                self.assertEqual(code, 0, out)

    def test_each_wrong_include_is_named(self):
        cases = [
            ("platform/core/object.cpp", "shell/bus/bus.h", ["shell is above platform"]),
            # Features are peers: one never includes another, whatever it links.
            ("runner/road.h", "contest/rules.h",
             ["feature runner includes feature contest", "game_runner does not link game_contest"]),
            ("contest/rules.cpp", "runner/road.h", ["feature contest includes feature runner"]),
            ("services/guide/guide.cpp", "runner/road.h", ["features is above services"]),
            # platform_app links the renderer privately: it does not pass it on to the shell.
            ("shell/bus/bus.h", "platform/render/mesh.h", ["shell does not link platform_render"]),
            ("platform/app/runner.cpp", "runner.h", ["write it from src/"]),
        ]
        for where, include, messages in cases:
            with self.subTest(where=where, include=include):
                code, out = self.run_check(where, include)
                self.assertEqual(code, 1, out)
                self.assertIn(f"src/{where} includes {include}", out)
                for message in messages:
                    self.assertIn(message, out)

if __name__ == "__main__":
    unittest.main()
