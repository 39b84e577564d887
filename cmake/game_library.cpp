// The shared library's own translation unit; every symbol comes from the area libraries linked whole into it.
