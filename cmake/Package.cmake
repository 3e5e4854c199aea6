# packaging (filled in later)
