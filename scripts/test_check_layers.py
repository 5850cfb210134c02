#!/usr/bin/env python3
"""Cases for scripts/check_layers.py: small trees, each with the faults the checker must report."""
import importlib.util
import os
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("check_layers", os.path.join(HERE, "check_layers.py"))
check_layers = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(check_layers)


def faults_of(files):
    """Writes {path: text} under a fresh root and returns the checker's faults, one per line."""
    with tempfile.TemporaryDirectory() as root:
        paths = []
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
            paths.append(path)
        return [fault for path in sorted(paths) for fault in check_layers.check_file(root, path)]


class LayerOrder(unittest.TestCase):
    def test_cases(self):
        # (file, its text, how many faults)
        cases = [
            ("src/ui/Panel.cpp", '#include "world/MapManager.h"\n#include "core/Format.h"\n', 0),
            ("src/world/Map.cpp", '#include "world/MapObj.h"\n', 0),
            ("src/core/Format.cpp", '#include "ui/UIManager.h"\n', 1),
            ("src/platform/ui/Text.cpp", '#include "core/Format.h"\n', 1),
            ("src/data/Table.cpp", '  #  include "visitors/Doggy.h"\n', 1),
            # peers may not include each other
            ("src/camera/Cam.cpp", '#include "ads/AdsManager.h"\n', 1),
            # the hub's start-up is allowed to know everyone
            ("src/core/GameEntry.cpp", '#include "ui/UIManager.h"\n#include "world/MapManager.h"\n', 0),
            # the guide's answers are reachable from below, the rest of the guide is not
            ("src/visitors/Doggy.cpp", '#include "tutorial/GuideManager.h"\n', 0),
            ("src/visitors/Doggy.cpp", '#include "tutorial/Action_Ex.h"\n', 1),
            # window headers only in the window code
            ("src/ui/Panel.cpp", "#include <SDL.h>\n#include <imgui.h>\n#include <GL/glew.h>\n", 3),
            ("src/platform/render/Window.cpp", "#include <SDL.h>\n#include <imgui.h>\n", 0),
            ("src/app/main.cpp", '#include <SDL.h>\n#include "harness/ScriptRunner.h"\n', 0),
            ("src/harness/Report.cpp", '#include "app/AppOptions.h"\n', 1),
            # system and same-folder includes are nobody's business
            ("src/core/Format.cpp", '#include <vector>\n#include "Format.h"\n', 0),
            # a folder the order does not know is a fault of its own
            ("src/extras/New.cpp", "", 1),
        ]
        for path, text, expected in cases:
            with self.subTest(path=path, text=text):
                self.assertEqual(len(faults_of({path: text})), expected, faults_of({path: text}))

    def test_fault_names_the_line_and_the_layers(self):
        faults = faults_of({"src/world/Map.cpp": '#include <vector>\n\n#include "ui/UIManager.h"\n'})
        self.assertEqual(faults, ['src/world/Map.cpp:3: includes "ui/UIManager.h" (ui is a higher layer than world)'])


if __name__ == "__main__":
    unittest.main()
