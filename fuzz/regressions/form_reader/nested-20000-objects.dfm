object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
object A: T
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
