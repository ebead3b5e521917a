# Scores and sound recipes become audio files.
