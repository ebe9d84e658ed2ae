# Read by ctest before it runs any test: every test runs without a display or a sound card.
# (Set here because a list-valued ENVIRONMENT loses all but its first entry in test discovery.)
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
