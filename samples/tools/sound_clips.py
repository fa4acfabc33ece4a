"""The sample pack's sound clips (samples/Resources/Sound/NSoundClips.xml): what the client's audio layer plays
headless, each a named clip of a length, as a bundle lists its sounds. Music and ambience are resident (their
data is ready when the list is read); a screen's short effects load their data when first played.

gen_pack_rows.py calls write(); the file is written whole, so a second run changes nothing.
"""

import os

# path, length in seconds, resident
CLIPS = [
    ("Sound/Bgm_Title", 96.0, True),       # the title screen's music
    ("Sound/Bgm_Lobby", 120.0, True),      # the lobby's music
    ("Sound/Amb_Lobby", 30.0, True),       # the lobby's ambience (its birds and wind)
    ("Sound/Se_Popup_Open", 0.6, False),   # a dialog opens
    ("Sound/Se_Popup_Close", 0.5, False),  # a dialog closes
    ("Sound/Se_Button", 0.3, False),       # a button's click
]


def text():
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- Written by samples/tools/sound_clips.py (through gen_pack_rows.py): edit it there. -->",
             "<NSoundClips>"]
    for path, length, resident in CLIPS:
        lines.append(f'  <Clip path="{path}" length="{length:.1f}" resident="{"true" if resident else "false"}"/>')
    lines.append("</NSoundClips>")
    return "\n".join(lines) + "\n"


def write(samples):
    """Writes the list below samples/Resources; True when the file changed."""
    path = os.path.join(samples, "Resources", "Sound", "NSoundClips.xml")
    wanted = text()
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == wanted:
                return False
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(wanted)
    return True
